#pragma once
// Pictures of a shape of one look (a size and colours, nothing a control's
// value moves) drawn once and shared by every control showing that look. A
// new value never changes them, so they are kept apart from the controls'
// own pictures and outlive ForgetKeptPictures.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/Graphics.hpp"

namespace qxBase {

// The pictures of the last Bound looks asked for (TLook is ordered); past
// the bound the least recently asked for goes, and a control still holding
// it keeps it. A picture of over 2^20 pixels is handed out but not
// kept, so that the store never holds much memory for a control that is gone.
template <class TLook, std::size_t Bound = 32>
class TSharedPictures {
public:
    // The picture of Look, drawn by Draw(TBitmap&) the first time it is
    // asked for; nothing is kept of a drawing that failed.
    template <class F>
    std::shared_ptr<TBitmap> Get(const TLook& Look, F&& Draw) {
        constexpr std::int64_t kLargestKept = std::int64_t{1} << 20;
        auto found = FKept.find(Look);
        if (found == FKept.end()) {
            auto picture = std::make_shared<TBitmap>();
            std::forward<F>(Draw)(*picture);
            if (std::int64_t{picture->Width()} * picture->Height() > kLargestKept) return picture;
            if (FKept.size() == Bound) FKept.erase(LeastRecent());
            found = FKept.emplace(Look, TKept{std::move(picture), 0}).first;
        }
        found->second.LastUse = ++FUses;
        return found->second.Picture;
    }

private:
    struct TKept {
        std::shared_ptr<TBitmap> Picture;
        std::uint64_t LastUse = 0;
    };
    auto LeastRecent() {
        return std::min_element(FKept.begin(), FKept.end(),
                                [](const auto& A, const auto& B) { return A.second.LastUse < B.second.LastUse; });
    }
    std::map<TLook, TKept> FKept;
    std::uint64_t FUses = 0;
};

// A control's hold on the shared picture it shows: the store is asked
// again only when the look changes, and a picture too large for the store
// stays with the control.
template <class TLook>
class TSharedPicture {
public:
    template <std::size_t Bound, class F>
    TBitmap* Get(TSharedPictures<TLook, Bound>& Store, const TLook& Look, F&& Draw) {
        if (!FPicture || !(Look == FLook)) {
            FPicture = Store.Get(Look, std::forward<F>(Draw));
            FLook = Look;
        }
        return FPicture.get();
    }

private:
    std::shared_ptr<TBitmap> FPicture;
    TLook FLook{};
};

}  // namespace qxBase
