/*
 * Compares two GLM vectors component by component and, at the first one out of tolerance, returns
 * a GoogleTest failure that prints both vectors whole. The vec2 and vec3 overloads let callers
 * pass braced lists, from which the template could not deduce N.
 */
#pragma once
// Comparisons of GLM vectors with a readable failure message.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace geom_test {

template <int N>
::testing::AssertionResult Near(glm::vec<N, float> actual, glm::vec<N, float> expected,
                                float tolerance = 1e-4f) {
    for (int i = 0; i < N; ++i) {
        // Written as a negated <= so that a NaN component fails; a plain > would be false for NaN
        // and let it pass.
        if (!(std::abs(actual[i] - expected[i]) <= tolerance)) {
            std::ostringstream text;
            text << "component " << i << ": got (";
            for (int k = 0; k < N; ++k) text << (k ? ", " : "") << actual[k];
            text << "), want (";
            for (int k = 0; k < N; ++k) text << (k ? ", " : "") << expected[k];
            text << ")";
            return ::testing::AssertionFailure() << text.str();
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(glm::vec2 actual, glm::vec2 expected,
                                       float tolerance = 1e-4f) {
    return Near<2>(actual, expected, tolerance);
}

inline ::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected,
                                       float tolerance = 1e-4f) {
    return Near<3>(actual, expected, tolerance);
}

}  // namespace geom_test
