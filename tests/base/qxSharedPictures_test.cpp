#include "base/qxSharedPictures.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using TStore = qxBase::TSharedPictures<int, 3>;

// Draws a Width x Height picture, counting the drawings.
struct TDrawer {
    int Drawings = 0;
    int Width = 2;
    int Height = 1;
    auto operator()() {
        return [this](TBitmap& Picture) {
            ++Drawings;
            Picture.SetSize(Width, Height);
        };
    }
    void Huge() { Width = 1025, Height = 1024; }
};

// Each look is drawn once while it is among the last ones asked for; past
// the bound the least recently asked for is drawn again.
TEST(SharedPictures, DrawEachLookOnceWhileItIsAmongTheLastAskedFor) {
    TStore store;
    TDrawer drawer;
    const auto first = store.Get(1, drawer());
    EXPECT_EQ(store.Get(1, drawer()), first);
    store.Get(2, drawer());
    store.Get(3, drawer());
    store.Get(1, drawer());  // 2 is now the least recent
    EXPECT_EQ(drawer.Drawings, 3);
    store.Get(4, drawer());
    EXPECT_EQ(store.Get(1, drawer()), first);
    EXPECT_EQ(drawer.Drawings, 4);
    store.Get(2, drawer());
    EXPECT_EQ(drawer.Drawings, 5);
}

// A failed drawing keeps nothing, and a picture of over 2^20 pixels
// is handed out without the store holding it.
TEST(SharedPictures, KeepNeitherAFailedDrawingNorAHugePicture) {
    TStore store;
    EXPECT_THROW(store.Get(1, [](TBitmap&) { throw std::runtime_error("draw"); }), std::runtime_error);
    TDrawer drawer;
    store.Get(1, drawer());
    EXPECT_EQ(drawer.Drawings, 1);
    drawer.Huge();
    const auto huge = store.Get(2, drawer());
    EXPECT_EQ(huge.use_count(), 1);
    store.Get(2, drawer());
    EXPECT_EQ(drawer.Drawings, 3);
    drawer.Width = 1024;  // 2^20 pixels exactly
    EXPECT_EQ(store.Get(3, drawer()).use_count(), 2);
}

// A control's hold asks the store again only for a new look, and keeps a
// picture the store does not.
TEST(SharedPictures, AHoldAsksTheStoreOnlyForANewLook) {
    TStore store;
    TDrawer drawer;
    qxBase::TSharedPicture<int> hold;
    drawer.Huge();
    TBitmap* huge = hold.Get(store, 7, drawer());
    EXPECT_EQ(hold.Get(store, 7, drawer()), huge);
    EXPECT_EQ(drawer.Drawings, 1);
    drawer.Width = 2, drawer.Height = 1;
    hold.Get(store, 8, drawer());
    EXPECT_EQ(drawer.Drawings, 2);
}

}  // namespace
