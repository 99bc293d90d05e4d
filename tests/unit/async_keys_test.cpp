// The emulated asynchronous key state must read exactly as GetAsyncKeyState does, since the
// keyboard poll fires a key only on 0x8001 (down, and pressed since the previous query).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "keyboard/async_keys.h"

namespace vitrino {
namespace {

constexpr int a = 65, shift = 16;

struct Case {
    const char* name;
    std::function<void(AsyncKeys&, std::vector<int>&)> steps;  // pushes each query's result
    std::vector<int> expected;
};

TEST(AsyncKeys, ReadsAsGetAsyncKeyState) {
    const Case cases[] = {
        {"held across queries: reported once, then only down",
         [](AsyncKeys& k, std::vector<int>& q) {
             k.press(a);
             q.push_back(k.query(a));
             q.push_back(k.query(a));
             k.release(a);
             q.push_back(k.query(a));
         },
         {-32767, -32768, 0}},
        {"tapped between queries: pressed but not down, so never fires",
         [](AsyncKeys& k, std::vector<int>& q) {
             k.press(a);
             k.release(a);
             q.push_back(k.query(a));
             q.push_back(k.query(a));
         },
         {1, 0}},
        {"pressed again while still held by the other Shift key",
         [](AsyncKeys& k, std::vector<int>& q) {
             k.press(shift);  // left
             q.push_back(k.query(shift));
             k.press(shift);    // right
             k.release(shift);  // left lets go, right still holds
             q.push_back(k.query(shift));
             k.release(shift);
             q.push_back(k.query(shift));
         },
         {-32767, -32767, 0}},
        {"a query clears only its own key's pressed bit",
         [](AsyncKeys& k, std::vector<int>& q) {
             k.press(a);
             k.press(shift);
             q.push_back(k.query(shift));
             q.push_back(k.query(a));
         },
         {-32767, -32767}},
        {"a release without a press (key held before the program started) reads up",
         [](AsyncKeys& k, std::vector<int>& q) {
             k.release(a);
             k.press(a);
             q.push_back(k.query(a));
         },
         {-32767}},
    };
    for (const Case& c : cases) {
        AsyncKeys keys;
        std::vector<int> results;
        c.steps(keys, results);
        EXPECT_EQ(results, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace vitrino
