/*
 * Checks how device hubs pass messages to their listeners and how a device owns and uses its
 * provider. The GantryTarget tests register recording listeners that append themselves to one
 * shared list, so the list gives both who was called and in what order. The ProviderOwner tests
 * attach a provider that logs message types and counts its deletions in an integer kept outside
 * the device's scope. That lets a test read the count after the device and its provider are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/device/device_classes.h"
#include "platform/device/gantry_message.h"

namespace {

// Remembers the order in which listeners were called, and may act on the hub while it is called.
class RecordingListener : public CGantryListen {
  public:
    // The list is borrowed and must outlive the listener. Copies of a listener share it, which the
    // tests use to fill a vector from one prototype.
    explicit RecordingListener(std::vector<RecordingListener*>* calls) : m_calls(calls) {}
    void OnGantryMessage(CGantryMessage* message) override {
        m_lastMessage = message;
        // The call is recorded before m_onCall runs, so a listener that removes itself still
        // appears in the list.
        m_calls->push_back(this);
        if (m_onCall) {
            m_onCall();
        }
    }

    CGantryMessage* m_lastMessage = nullptr;
    std::function<void()> m_onCall;

  private:
    std::vector<RecordingListener*>* m_calls;
};

// Counts what reaches it and when it is deleted.
class CountingProvider : public CProviderNetDevice {
  public:
    explicit CountingProvider(int* deletions) : m_deletions(deletions) {}
    // The counter belongs to the test, because the provider cannot be asked anything once it is
    // deleted.
    ~CountingProvider() override { ++*m_deletions; }
    int SendProviderMessage(int type, int, int, INT_PTR) override {
        m_types.push_back(type);
        // A nonzero answer tells a forwarded message from one the device answers itself with 0.
        return 7;
    }
    // Weighting the first argument by ten exposes swapped arguments: 3 and 4 give 34, the other
    // way round 43.
    DWORD GetProviderSupport(int kind, int value) override { return static_cast<DWORD>(kind * 10 + value); }
    int SetMosaicsMode(DWORD channel, LONG mode) override { return static_cast<int>(channel) + mode; }

    std::vector<int> m_types;

  private:
    int* m_deletions;
};

TEST(GantryTarget, CallsEachListenerOnceInAddressOrderAndSkipsNull) {
    std::vector<RecordingListener*> calls;
    // Vector elements lie next to each other, so address order equals index order. The vector must
    // not grow afterwards, as the hub holds pointers into it.
    std::vector<RecordingListener> listeners(3, RecordingListener(&calls));
    CNetDevice hub;
    hub.AddListen(&listeners[2]);
    hub.AddListen(&listeners[0]);
    // Adding the same listener again must not earn it a second call, and the order of adding must
    // not matter.
    hub.AddListen(&listeners[2]);
    hub.AddListen(nullptr);
    hub.AddListen(&listeners[1]);
    CGantryMessage message(4);

    hub.NotifyMessage(&message);

    EXPECT_EQ(calls, (std::vector<RecordingListener*>{&listeners[0], &listeners[1], &listeners[2]}));
    EXPECT_EQ(listeners[1].m_lastMessage, &message);

    calls.clear();
    hub.DelListen(&listeners[1]);
    // Removing a listener that is no longer registered changes nothing.
    hub.DelListen(&listeners[1]);
    hub.NotifyMessage(&message);
    EXPECT_EQ(calls, (std::vector<RecordingListener*>{&listeners[0], &listeners[2]}));

    calls.clear();
    hub.ClearListen();
    hub.NotifyMessage(&message);
    EXPECT_TRUE(calls.empty());
}

TEST(GantryTarget, ListenerMayChangeTheHubFromItsOwnThreadWhileCalled) {
    std::vector<RecordingListener*> calls;
    std::vector<RecordingListener> listeners(3, RecordingListener(&calls));
    CNetDevice hub;
    hub.AddListen(&listeners[0]);
    hub.AddListen(&listeners[1]);
    // The first one removes itself and the next one, and adds the last: the walk goes on safely.
    listeners[0].m_onCall = [&] {
        hub.DelListen(&listeners[0]);
        hub.DelListen(&listeners[1]);
        hub.AddListen(&listeners[2]);
    };
    CGantryMessage message;

    hub.NotifyMessage(&message);

    // Listener 1 was removed before its turn and is skipped. Listener 2 was added during the walk
    // and is still reached by the same notification.
    EXPECT_EQ(calls, (std::vector<RecordingListener*>{&listeners[0], &listeners[2]}));
}

TEST(GantryTarget, HubListensToAnotherHub) {
    std::vector<RecordingListener*> calls;
    RecordingListener listener(&calls);
    CNetStream inner;
    inner.AddListen(&listener);
    CNetDevice outer;
    // A hub is itself a listener: a message given to outer goes to inner, which passes it on to
    // its own listeners.
    outer.AddListen(&inner);
    CGantryMessage message;

    outer.NotifyMessage(&message);

    EXPECT_EQ(calls, std::vector<RecordingListener*>{&listener});
}

TEST(ProviderOwner, ForwardsToItsProviderAndKeepsTheTwoTextTypes) {
    int deletions = 0;
    {
        CNetDevice device;
        auto* provider = new CountingProvider(&deletions);
        // The device takes ownership here, so the test never deletes the provider, and the pointer
        // is good only within this block.
        device.SetProvider(provider);
        const char first[] = "first text";
        const char second[] = "second text";

        // The two text types are kept by the device and answered with 0; they do not reach the
        // provider, whose log later holds only type 5.
        EXPECT_EQ(device.SendProviderMessage(kProviderFirstText, 0, 0, reinterpret_cast<INT_PTR>(first)), 0);
        EXPECT_EQ(device.SendProviderMessage(kProviderSecondText, 0, 0, reinterpret_cast<INT_PTR>(second)),
                  0);
        EXPECT_EQ(device.SendProviderMessage(kProviderFirstText, 0, 0, 0), 0);
        EXPECT_EQ(device.SendProviderMessage(5, 1, 2, 3), 7);
        EXPECT_EQ(device.GetProviderSupport(3, 4), 34u);
        // The provider adds its arguments, so 2 and -1 come back as 1.
        EXPECT_EQ(device.SetMosaicsMode(2, -1), 1);

        EXPECT_EQ(provider->m_types, std::vector<int>{5});
        EXPECT_STREQ(device.GetFirstText(), "");
        EXPECT_STREQ(device.GetSecondText(), "second text");
        EXPECT_EQ(device.GetProvider(), provider);
    }
    // Leaving the block destroyed the device, which deleted its provider exactly once.
    EXPECT_EQ(deletions, 1);
}

TEST(ProviderOwner, WithoutProviderAnswersZeroAndDeletesNothing) {
    CNetPlayer player;
    RECT regions[2] = {};
    DWORD count = 2;
    LONG state = 0;
    LONG width = 0;
    LONG height = 0;
    // One variable serves for all three reference arguments of GetProviderMessage, as only the
    // returned 0 is checked.
    int first = 0;

    EXPECT_EQ(player.GetProvider(), nullptr);
    EXPECT_EQ(player.GetParentProvider(), nullptr);
    EXPECT_EQ(player.GetParentOwner(), nullptr);
    EXPECT_EQ(player.GetProviderSupport(1, 1), 0u);
    EXPECT_EQ(player.SendProviderMessage(9, 1, 1, 1), 0);
    EXPECT_EQ(player.GetProviderMessage(9, first, first, first), 0);
    EXPECT_EQ(player.SetMosaicsPara(0, regions, 2, 1, 20, 20), 0);
    EXPECT_EQ(player.GetMosaicsPara(0, regions, count, state, width, height), 0);
    EXPECT_EQ(player.SetMosaicsMode(0, 1), 0);
    EXPECT_EQ(player.SetScalePara(0, regions, 1, 1, nullptr, regions), 0);
}

TEST(ProviderOwner, CopiesNeverShareAProvider) {
    int deletions = 0;
    {
        CNetDevice source;
        source.SetProvider(new CountingProvider(&deletions));
        source.SendProviderMessage(kProviderFirstText, 0, 0, reinterpret_cast<INT_PTR>("kept"));

        // Construction and assignment are separate paths, and each must leave the provider behind
        // while the source keeps it.
        CNetDevice copy(source);
        CNetDevice assigned;
        assigned = source;

        EXPECT_EQ(copy.GetProvider(), nullptr);
        EXPECT_EQ(assigned.GetProvider(), nullptr);
        EXPECT_STREQ(copy.GetFirstText(), "kept");
    }
    // Three devices were destroyed but only the source owned the provider. Had the copies taken
    // the pointer too, it would have been deleted more than once.
    EXPECT_EQ(deletions, 1);
}

}  // namespace
