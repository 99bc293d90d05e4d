// The presses of typed mode that wait for their tick: the back end's events put the keys
// they fire in at any moment, and the keyboard step of each tick takes the oldest one, so
// that fast typing loses nothing and fires in the order it was typed.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "face/keys.h"

namespace vitrino {

class TypedQueue {
public:
    // Two seconds of ticks: more than anyone types ahead of a calculator. A longer burst
    // comes from a program (a macro, a runaway key), and its newest presses are dropped
    // rather than firing for seconds after it ended.
    static constexpr std::size_t capacity = 40;

    // False when the queue is full and the key was dropped.
    bool push(KeyCode code) {
        if (count_ == capacity) return false;
        codes_[(first_ + count_) % capacity] = code;
        ++count_;
        return true;
    }
    std::optional<KeyCode> take() {
        if (count_ == 0) return std::nullopt;
        const KeyCode code = codes_[first_];
        first_ = (first_ + 1) % capacity;
        --count_;
        return code;
    }
    std::size_t size() const { return count_; }

private:
    std::array<KeyCode, capacity> codes_{};
    std::size_t first_ = 0, count_ = 0;
};

}  // namespace vitrino
