#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/model/property_host.h"

namespace {

class CCounted : public CDVRObject<CCounted, IDVRObject, 0> {};

// An owner of a few properties that records what reaches its hook.
class CSampleOwner : public IDVRPropertyHostImp<IDVRPropertyHost> {
  public:
    virtual int SetWidth(int width) { return m_width.Store(width); }
    virtual int SetTag(CString tag) { return m_tag.Store(tag); }
    virtual int SetOpacity(double opacity) { return m_opacity.Store(opacity); }
    virtual int SetContent(IDVRObject* content) { return m_content.Store(content); }

    void OnPropertyChanged(IDVRProperty* property) override {
        hooks.emplace_back(property->GetName());
        if (widthFromHook != 0) {
            SetWidth(widthFromHook);
        }
        if (tagFromHook != nullptr) {
            SetTag(tagFromHook);
        }
    }

    std::vector<std::string> hooks;
    int widthFromHook = 0;
    const char* tagFromHook = nullptr;

    TProperty<&CSampleOwner::SetWidth> m_width{this, "Width"};
    TProperty<&CSampleOwner::SetTag> m_tag{this, "Tag"};
    TProperty<&CSampleOwner::SetOpacity> m_opacity{this, "Opacity", 1.0};
    TProperty<&CSampleOwner::SetContent> m_content{this, "Content"};
};

// An observer that records every value it is given.
class CWidthWatcher : public IDVRPropertyHostImp<IDVRPropertyHost> {
  public:
    virtual int SetSeen(int value) {
        seen.push_back(value);
        return m_seen.Store(value);
    }
    std::vector<int> seen;
    TProperty<&CWidthWatcher::SetSeen> m_seen{this, "Seen"};
};

TEST(Property, StartsWithADefinedValue) {
    CSampleOwner owner;
    EXPECT_EQ(owner.m_width.Get(), 0);
    EXPECT_EQ(owner.m_tag.Get(), "");
    EXPECT_EQ(owner.m_opacity.Get(), 1.0);
    EXPECT_EQ(owner.m_content.Get(), nullptr);
    EXPECT_EQ(owner.GetPropertyCount(), 4);
}

TEST(Property, HookRunsOnlyWhileNotifyingAndOncePerSetter) {
    CSampleOwner owner;
    owner.SetWidth(100);
    EXPECT_TRUE(owner.hooks.empty()) << "notification is off after construction";

    owner.SetPropertyNotify(true);
    owner.SetWidth(100);
    owner.SetWidth(100);
    EXPECT_EQ(owner.hooks, (std::vector<std::string>{"Width", "Width"}))
        << "no comparison with the old value";

    owner.hooks.clear();
    owner.widthFromHook = 7;
    owner.SetWidth(1);
    EXPECT_EQ(owner.m_width.Get(), 7) << "the setter inside the hook stores";
    EXPECT_EQ(owner.hooks, std::vector<std::string>{"Width"}) << "but does not run the hook again";

    owner.hooks.clear();
    owner.widthFromHook = 0;
    owner.tagFromHook = "inner";
    owner.SetWidth(2);
    EXPECT_EQ(owner.hooks, (std::vector<std::string>{"Width", "Tag"})) << "another setter runs the hook";
}

TEST(Property, ObserversReceiveTheCurrentValueAtOnceAndEveryLaterOne) {
    CSampleOwner owner;
    CWidthWatcher first;
    CWidthWatcher second;
    owner.SetWidth(3);
    owner.m_width.AddObserver(&first.m_seen);
    owner.m_width.AddObserver(&second.m_seen);
    EXPECT_EQ(first.seen, (std::vector<int>{3, 3}));
    EXPECT_EQ(second.seen, std::vector<int>{3});

    owner.m_width.DelObserver(&owner.m_tag);  // not an observer: nothing changes
    owner.SetWidth(4);
    EXPECT_EQ(second.seen.back(), 4);

    owner.m_width.DelObserver(nullptr);
    owner.SetWidth(5);
    EXPECT_EQ(second.seen.back(), 4);
}

// An observer that leaves its property the first time it is told.
class CLeavingWatcher : public CWidthWatcher {
  public:
    int SetSeen(int value) override {
        if (leaving != nullptr) {
            std::exchange(leaving, nullptr)->DelObserver(&m_seen);
        }
        return CWidthWatcher::SetSeen(value);
    }
    IDVRProperty* leaving = nullptr;
};

TEST(Property, AnObserverThatLeavesWhileToldMakesNoOtherMissTheValue) {
    CSampleOwner owner;
    CLeavingWatcher leaving;
    CWidthWatcher next;
    owner.m_width.AddObserver(&leaving.m_seen);
    owner.m_width.AddObserver(&next.m_seen);
    leaving.leaving = &owner.m_width;
    owner.SetWidth(8);
    EXPECT_EQ(next.seen.back(), 8);
    owner.SetWidth(9);
    EXPECT_EQ(leaving.seen.back(), 8);
    EXPECT_EQ(next.seen.back(), 9);
}

TEST(PropertyHost, TakesOnlyObserversOfThePropertysOwnValueType) {
    CSampleOwner owner;
    CWidthWatcher watcher;
    owner.SetWidth(9);
    owner.AddPropertyObserver("Tag", &watcher.m_seen);
    owner.m_opacity.AddObserver(&watcher.m_seen);
    owner.SetTag("text");
    owner.SetOpacity(2.0);
    EXPECT_TRUE(watcher.seen.empty());

    owner.AddPropertyObserver("Width", &watcher.m_seen);
    EXPECT_EQ(watcher.seen, std::vector<int>{9});
}

TEST(PropertyHost, BindsOnlyKnownPropertiesOfTheSameValueType) {
    CSampleOwner owner;
    CWidthWatcher watcher;
    owner.SetWidth(9);
    owner.BindProperty("Width", &watcher, "Missing");
    owner.BindProperty("Missing", &watcher, "Seen");
    owner.BindProperty("Tag", &watcher, "Seen");
    EXPECT_TRUE(watcher.seen.empty());

    owner.BindProperty("Width", &watcher, "Seen");
    EXPECT_EQ(watcher.seen, std::vector<int>{9});
}

TEST(PropertyHost, FindsSetsAndReplacesByName) {
    CSampleOwner owner;
    const int width = 12;
    EXPECT_EQ(owner.SetPropertyValue("Width", &width), 1);
    EXPECT_EQ(owner.SetPropertyValue("Nothing", &width), 0);
    int read = 0;
    owner.GetPropertyValue("Width", &read);
    EXPECT_EQ(read, 12);

    const double opacity = 0.5;
    EXPECT_EQ(owner.m_opacity.IsEqual(&opacity), 0);
    owner.SetOpacity(0.5);
    EXPECT_EQ(owner.m_opacity.IsEqual(&opacity), 1);
    const CString lower = "abc";
    owner.SetTag("ABC");
    EXPECT_EQ(owner.m_tag.IsEqual(&lower), 0);

    owner.AddProperty("Width", &owner.m_tag);
    EXPECT_EQ(owner.FindProperty("Width"), &owner.m_tag);
}

TEST(PropertyHost, EnumeratesEveryPropertyOnce) {
    CSampleOwner owner;
    std::vector<std::string> names;
    for (IDVRProperty* p = owner.GetFirstProperty(); p != nullptr; p = owner.GetNextProperty()) {
        names.emplace_back(p->GetName());
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(owner.GetNextProperty(), nullptr);
}

TEST(Property, ObjectValueHoldsOneReferenceWhileSet) {
    auto* content = new CCounted();
    {
        CSampleOwner owner;
        owner.SetContent(content);
        EXPECT_EQ(content->GetRefCount(), 2);
        owner.SetContent(content);
        EXPECT_EQ(content->GetRefCount(), 2) << "the same object again changes no count";
        EXPECT_EQ(owner.m_content.GetObjectValue(), content);
        EXPECT_EQ(owner.m_content.IsObjectProperty(), 1);
        EXPECT_EQ(owner.m_width.IsObjectProperty(), 0);
    }
    EXPECT_EQ(content->GetRefCount(), 1) << "the owner released its reference once";
    content->Release();
}

TEST(Property, WrongInterfaceGivenAsObjectSetsNull) {
    CSampleOwner owner;
    auto* content = new CCounted();
    owner.SetContent(content);
    EXPECT_EQ(owner.m_width.SetObjectValue(content), 0) << "value-typed properties ignore objects";
    owner.m_content.SetObjectValue(nullptr);
    EXPECT_EQ(owner.m_content.Get(), nullptr);
    EXPECT_EQ(content->GetRefCount(), 1);
    content->Release();
}

}  // namespace
