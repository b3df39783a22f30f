#pragma once
// Pictures kept as PNG files in tests/fixtures/pixels: what the program
// showed when the fixture was made, compared pixel for pixel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Whether `pixels` (0xRRGGBB, row by row, `width` a row) are those of the
// fixture `name`. When they are not, what was seen is written to `name` in
// the working directory, and the message says where and how many differ.
testing::AssertionResult PixelsMatchFixture(const std::vector<long>& pixels, int width,
                                            const std::string& name);
