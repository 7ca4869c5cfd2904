#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "foundation/util/RandomIndex.h"

// The game's two in-place shuffles.
class Utills {
public:
    // List form: n = count; while n > 1, pick k in 0..n-1, decrease n and
    // swap the elements at k and n (the 50/50 hint's answer buttons).
    template <typename T>
    static void Randomize(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            std::size_t k = static_cast<std::size_t>(RandomIndex::Between(0, static_cast<int>(n) - 1));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Array form: for i from 0 to length-2, pick j in i..length-1 and swap
    // the elements at i and j (a question's options).
    template <typename T>
    static void Randomize(std::span<T> items) {
        if (items.size() < 2) return;
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            std::size_t j = static_cast<std::size_t>(
                RandomIndex::Between(static_cast<int>(i), static_cast<int>(items.size()) - 1));
            std::swap(items[i], items[j]);
        }
    }

    template <typename T, std::size_t N>
    static void Randomize(std::array<T, N>& items) {
        Randomize(std::span<T>(items));
    }

    template <typename T, std::size_t N>
    static void Randomize(T (&items)[N]) {
        Randomize(std::span<T>(items));
    }
};
