#include <gtest/gtest.h>

#include "frame/model/class_object.h"

namespace {

class CFirst : public CDVRObject<CFirst, IDVRObject, 0> {};
class CSecond : public CDVRObject<CSecond, IDVRObject, 0> {};
class CThird : public CDVRObject<CThird, IDVRObject, 0> {};

// Registered in this order when the program loads.
IDVRClassObjectImp<CFirst> g_first("First", "IShared");
IDVRClassObjectImp<CSecond> g_second("Second", "IShared");
IDVRClassObjectImp<CThird> g_third("Third", "0");

TEST(LibraryObject, FindsByExactNameInRegistrationOrder) {
    IVOVIZA* library = GetLIBInstance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->FindClassObject("Second", 0), &g_second);
    EXPECT_EQ(library->FindClassObject("second", 0), nullptr) << "names are case-sensitive";
    EXPECT_EQ(library->FindClassObject("IShared", 1), &g_first) << "the first registered wins";
    EXPECT_EQ(library->FindClassObject("0", 1), &g_third);
    EXPECT_EQ(library->FindClassObject("IShared", 0), nullptr);
    EXPECT_EQ(FindClassObject("Third"), &g_third);
    EXPECT_EQ(FindClassObject("Nowhere"), nullptr);
}

TEST(LibraryObject, RefusesTheSameClassObjectTwice) {
    IVOVIZA* library = GetLIBInstance();
    const int count = library->GetClassObjectCount();
    EXPECT_EQ(library->RegisterClassObject(&g_second), 0);
    EXPECT_EQ(library->GetClassObjectCount(), count);
}

TEST(LibraryObject, EnumerationEndsAndStaysEnded) {
    IVOVIZA* library = GetLIBInstance();
    const int count = library->GetClassObjectCount();
    IDVRClassObject* first = library->GetFirstClassObject();
    int seen = first != nullptr ? 1 : 0;
    while (library->GetNextClassObject() != nullptr) {
        ++seen;
    }
    EXPECT_EQ(seen, count);
    EXPECT_EQ(library->GetNextClassObject(), nullptr);
    EXPECT_EQ(library->GetFirstClassObject(), first) << "only GetFirstClassObject starts again";
}

TEST(LibraryObject, StartsUnnamedWithItsVersion) {
    IVOVIZAImp<IVOVIZA> fresh;
    EXPECT_STREQ(fresh.GetName(), "");
    EXPECT_STREQ(fresh.GetVersion(), "1.0");
    EXPECT_EQ(fresh.GetLibNumber(), -1);
    EXPECT_EQ(fresh.GetLibParam(), 0);
    EXPECT_EQ(fresh.GetFirstClassObject(), nullptr);
}

}  // namespace
