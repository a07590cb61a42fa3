#include <gtest/gtest.h>

#include "frame/model/class_object.h"
#include "frame/model/dvr_string.h"

namespace {

// A plain object whose assignment copies its settings, as a copyable class of the module does.
class CSampleSettings : public CDVRObject<CSampleSettings, IDVRObject, 1> {
  public:
    int speed = 1;
    CDVRString unusedName;

    CSampleSettings() = default;
    CSampleSettings(const CSampleSettings&) = delete;
    CSampleSettings& operator=(const CSampleSettings& other) {
        CDVRObject::operator=(other);
        speed = other.speed;
        return *this;
    }
};

// A themed-like object: CopyFrom copies nothing.
class CSampleControl : public CDVRObject<CSampleControl, IDVRObject, 0> {
  public:
    int state = 0;
};

IDVRClassObjectImp<CSampleSettings> g_sampleSettings("SampleSettings", "ISampleSettings");
IDVRClassObjectImp<CSampleControl> g_sampleControl("SampleControl", "ISampleControl");

TEST(ObjectModel, NewObjectHasOneReferenceAndNoId) {
    IDVRObject* object = g_sampleSettings.CreateInstance();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRefCount(), 1);
    EXPECT_EQ(object->GetId(), -1);
    EXPECT_EQ(object->SetId(7), 7);
    EXPECT_EQ(object->GetId(), 7);
    EXPECT_EQ(object->GetClassObject(), &g_sampleSettings);
    EXPECT_STREQ(object->GetClassObject()->GetClassName(), "SampleSettings");
    object->AddRef();
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(object->GetRefCount(), 1);
    object->Release();
}

TEST(ObjectModel, CloneCopiesSettingsButStartsAsANewObject) {
    auto* source = dynamic_cast<CSampleSettings*>(g_sampleSettings.CreateInstance());
    source->speed = 8;
    source->SetId(42);
    source->AddRef();

    auto* clone = dynamic_cast<CSampleSettings*>(source->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->speed, 8);
    EXPECT_EQ(clone->GetId(), -1);
    EXPECT_EQ(clone->GetRefCount(), 1);

    clone->SetId(3);
    clone->AddRef();
    clone->CopyFrom(source);
    EXPECT_EQ(clone->GetId(), 3) << "CopyFrom keeps the object's own id";
    EXPECT_EQ(clone->GetRefCount(), 2) << "CopyFrom keeps the object's own count";

    clone->Release();
    clone->Release();
    source->Release();
    source->Release();
}

TEST(ObjectModel, ThemedCloneIsAFreshDefaultObject) {
    auto* source = dynamic_cast<CSampleControl*>(g_sampleControl.CreateInstance());
    source->state = 5;
    auto* clone = dynamic_cast<CSampleControl*>(source->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->state, 0);
    clone->CopyFrom(source);
    EXPECT_EQ(clone->state, 0);
    clone->Release();
    source->Release();
}

TEST(ObjectModel, SharedInstanceIsMadeOnceAndKept) {
    IDVRObject* first = g_sampleControl.GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g_sampleControl.GetInstance(), first);
    EXPECT_EQ(first->GetRefCount(), 1);
}

struct StringCase {
    int capacityBefore;
    const char* assigned;
    int capacityAfter;
};

TEST(DvrString, KeepsABlockOnlyWhileItIsNotMuchLarger) {
    const StringCase cases[] = {
        {40, "0123456789", 40},  // 40 <= 3 * 10 + 24
        {40, "01234", 5},        // 40 > 3 * 5 + 24: a new, tight block
        {40, "", 0},             // the shared empty block
    };
    for (const StringCase& c : cases) {
        CDVRString text;
        text.Assign("0123456789012345678901234567890123456789", c.capacityBefore);
        ASSERT_EQ(text.GetCapacity(), c.capacityBefore);
        text.Assign(c.assigned);
        EXPECT_EQ(text.GetCapacity(), c.capacityAfter) << c.assigned;
        EXPECT_STREQ(text.GetText(), c.assigned);
    }
}

TEST(DvrString, AssignsFromItsOwnText) {
    CDVRString text("playback");
    text.Assign(text.GetText() + 4, 4);
    EXPECT_STREQ(text, "back");
    EXPECT_EQ(text.GetLength(), 4);
}

}  // namespace
