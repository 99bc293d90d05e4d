// The list of changed controls that both painters repaint from.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "replay/session.h"

namespace vitrino {
namespace {

// Copies the calculator's changed-control list into a vector so EXPECT_EQ can compare it directly.
std::vector<std::size_t> changed(ReplaySession& s) {
    const auto list = s.calculator().changed_controls();
    return {list.begin(), list.end()};
}

// Takes its argument by value and returns it sorted; these tests expect changed_controls to report
// indices in ascending order.
std::vector<std::size_t> sorted(std::vector<std::size_t> indices) {
    std::sort(indices.begin(), indices.end());
    return indices;
}

TEST(FaceChanges, LightingAKeyListsExactlyItsLabelsAndAStillTickNothing) {
    ReplaySession s;
    EXPECT_TRUE(changed(s).empty()) << "nothing changed since the face was built";
    s.move_to(25, 100);  // key 7
    s.tick();
    const auto& seven = s.calculator().face().key_labels(7);
    EXPECT_EQ(changed(s), sorted(seven));
    // A second tick with the pointer still sets the same colours again, and that must not count as
    // a change.
    s.tick();
    EXPECT_TRUE(changed(s).empty()) << "the pointer rests: every label was set black and green again";

    // Moving from 7 onto 8 darkens one key and lights the other in the same tick, so both label
    // sets appear.
    s.move_to(81, 100);  // over to 8: both keys change
    s.tick();
    const auto& eight = s.calculator().face().key_labels(8);
    std::vector<std::size_t> both(seven.begin(), seven.end());
    both.insert(both.end(), eight.begin(), eight.end());
    EXPECT_EQ(changed(s), sorted(both));
}

TEST(FaceChanges, TheDisplayIsListedWhenItsTextChangesAndTheHiddenLabelsNever) {
    ReplaySession s;
    const std::size_t display = s.calculator().face().index_of(ControlRole::display);
    s.move_to(-300, -300);  // the hidden labels' captions change; they are never drawn
    s.tick();
    EXPECT_TRUE(changed(s).empty());
    s.type("7");
    EXPECT_EQ(changed(s), std::vector<std::size_t>{display});
    // Typing the same digit again still changes the display's text, from "7" to "77".
    s.type("7");
    EXPECT_EQ(changed(s), std::vector<std::size_t>{display});
    // The list holds only what changed since the last step, so an idle tick after typing leaves it
    // empty.
    s.tick();
    EXPECT_TRUE(changed(s).empty());
}

}  // namespace
}  // namespace vitrino
