/*
 * Exercises the platform layer's string list, set and component classes through their public
 * calls. The string list tests follow the text, the change notifications and the revision counter
 * together, since one edit moves all three. Failed index checks go through a shared helper that
 * turns the thrown exception into its message. The component tests build small owner trees and
 * watch destruction, name lookup and state flags pass between owner and owned.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/Classes.hpp"

namespace {

// Runs the action and hands back the message of the EListError it throws. Without a throw the
// fixed text comes back, so a comparison fails with a readable reason. An exception of another
// type passes through and fails the test itself.
String ListError(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const EListError& e) {
        return e.Message();
    }
    return "no EListError";
}

}  // namespace

TEST(TStringList, EditsInPlaceAndReportsEachChange) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    };
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("d"), 1);
    // The list runs b d, a b d, a b c d, a b c d e; index 4 equals the count there, so that insert
    // appends. Replacing e and deleting b leaves a c d E. Two adds, three inserts, one replacement
    // and one deletion make the 7 changes.
    list.Insert(0, "a");
    list.Insert(2, "c");
    list.Insert(4, "e");
    list.SetStrings(4, "E");
    list.Delete(1);
    EXPECT_EQ(list.Text(), "a\r\nc\r\nd\r\nE\r\n");
    EXPECT_EQ(list.IndexOf("d"), 2);
    EXPECT_EQ(list.IndexOf("D"), -1);
    EXPECT_EQ(changes, 7);
    list.OnChange = nullptr;  // the revision counts changes all the same
    EXPECT_EQ(list.Revision(), 7u);
    list.Clear();
    list.Clear();  // already empty: no change
    EXPECT_EQ(list.Revision(), 8u);
}

TEST(TStringList, IndexErrorsNameTheIndex) {
    TStringList list;
    list.Add("only");
    EXPECT_EQ(ListError([&] { list.Strings(1); }), "List index out of bounds (1)");
    EXPECT_EQ(ListError([&] { list.Strings(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(ListError([&] { list.Delete(3); }), "List index out of bounds (3)");
    // With one line in the list, index 1 would still be a valid insert position at the end; 2 is
    // the first one refused.
    EXPECT_EQ(ListError([&] { list.Insert(2, "x"); }), "List index out of bounds (2)");
    EXPECT_EQ(ListError([&] { list.SetStrings(1, "x"); }), "List index out of bounds (1)");
    EXPECT_EQ(list.Count(), 1);
}

TEST(TStringList, DeleteRangeRemovesARunWithOneChange) {
    TStringList list;
    list.SetText("a\nb\nc\nd\ne");
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.DeleteRange(1, 3);
    EXPECT_EQ(list.Text(), "a\r\ne\r\n");
    EXPECT_EQ(changes, 1);
    list.DeleteRange(0, 0);
    EXPECT_EQ(changes, 1);
    // The message names the last index of the run when that is the one out of range: 1 + 2 - 1 = 2
    // in a list of two. A negative start is named itself.
    EXPECT_EQ(ListError([&] { list.DeleteRange(1, 2); }), "List index out of bounds (2)");
    EXPECT_EQ(ListError([&] { list.DeleteRange(-1, 1); }), "List index out of bounds (-1)");
    // Start plus count exceeds INT_MAX here, so a bounds check that adds them first would
    // overflow.
    EXPECT_EQ(ListError([&] { list.DeleteRange(1, INT_MAX); }), "List index out of bounds (2147483647)");
    EXPECT_EQ(list.Count(), 2);
}

TEST(TStringList, SplitsTextAtEveryLineBreakStyle) {
    TStringList list;
    // CR LF counts as one break, and the two pairs in a row leave an empty fifth line. Text
    // without a final break still yields its last line, which gives 6.
    list.SetText("one\r\ntwo\nthree\rfour\r\n\r\nsix");
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list.Strings(3), "four");
    EXPECT_EQ(list.Strings(4), "");
    EXPECT_EQ(list.Strings(5), "six");
}

TEST(TStringList, AssignCopiesOnlyFromAStringList) {
    TStringList source, target;
    source.SetText("x\ny");
    target.Add("old");
    target.Assign(&source);
    EXPECT_EQ(target.Text(), "x\r\ny\r\n");
    TPersistent other;
    try {
        target.Assign(&other);
        ADD_FAILURE() << "assigned a TPersistent";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TPersistent to a TStringList");
    }
}

enum class TSide { sLeft, sTop, sRight, sBottom };

TEST(TSet, CombinesMembers) {
    using TSides = TSet<TSide>;
    const TSides corner{TSide::sLeft, TSide::sTop};
    const TSides flat{TSide::sTop, TSide::sBottom};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(corner + flat, (TSides{TSide::sLeft, TSide::sTop, TSide::sBottom}));
    EXPECT_EQ(corner - flat, TSides{TSide::sLeft});
    EXPECT_EQ(corner * flat, TSides{TSide::sTop});
    EXPECT_TRUE((corner * TSides{TSide::sRight}).Empty());
    TSides s;
    // Including a member twice and excluding an absent one both leave the set as it was.
    s.Include(TSide::sRight).Include(TSide::sRight).Exclude(TSide::sLeft);
    EXPECT_TRUE(s.Contains(TSide::sRight));
    EXPECT_FALSE(s.Contains(TSide::sLeft));
    EXPECT_EQ(TSides::FromMask(s.Mask()), s);
}

namespace {

// Counts its own destruction so ownership can be observed.
class TProbe : public TComponent {
public:
    // The counter is only pointed to, so it must outlive the probe.
    TProbe(TComponent* AOwner, int* Deaths) : TComponent(AOwner), FDeaths(Deaths) {}
    ~TProbe() override { ++*FDeaths; }

private:
    int* FDeaths;
};

}  // namespace

TEST(TComponent, OwnerDeletesWhatItOwns) {
    int deaths = 0;
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* a = new TProbe(owner.get(), &deaths);
    // This probe belongs to a, not to the top owner, so the owner counts 2 components while its
    // destruction reaches 3 probes.
    new TProbe(a, &deaths);
    new TProbe(owner.get(), &deaths);
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), owner.get());
    owner.reset();
    EXPECT_EQ(deaths, 3);
}

TEST(TComponent, DeletingAComponentTakesItOffItsOwnersList) {
    int deaths = 0;
    // Declared after the counter and so destroyed before it: the second probe still writes to the
    // counter when the owner goes.
    TComponent owner(nullptr);
    auto* first = new TProbe(&owner, &deaths);
    auto* second = new TProbe(&owner, &deaths);
    delete first;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), second);
    EXPECT_EQ(ListError([&] { owner.Components(1); }), "List index out of bounds (1)");
}

TEST(TComponent, FindsComponentsByNameIgnoringCaseAndRefusesDuplicates) {
    TComponent owner(nullptr);
    auto* led = new TComponent(&owner);
    led->SetName("Led1");
    auto* other = new TComponent(&owner);
    EXPECT_EQ(owner.FindComponent("LED1"), led);
    EXPECT_EQ(owner.FindComponent("Led2"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);  // unnamed components are not found
    try {
        // The check ignores case, and a refused name leaves the component with its old, empty one.
        other->SetName("led1");
        ADD_FAILURE() << "duplicate name accepted";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "A component named led1 already exists");
    }
    EXPECT_EQ(other->Name(), "");
    led->SetName("LED1");  // renaming itself is no clash
    EXPECT_EQ(led->Name(), "LED1");
}

TEST(TComponent, StateReachesOwnedComponents) {
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    // The child already exists when the flag is set, so the change has to travel down to it, and
    // clearing has to do the same.
    owner.SetDesigning(true);
    EXPECT_TRUE(child->ComponentState().Contains(TComponentStateItem::csDesigning));
    owner.SetDesigning(false);
    EXPECT_TRUE(child->ComponentState().Empty());
    owner.BeginLoading();
    EXPECT_EQ(owner.ComponentState(),
              (TComponentState{TComponentStateItem::csLoading, TComponentStateItem::csReading}));
    owner.EndLoading();
    EXPECT_TRUE(owner.ComponentState().Empty());
}
