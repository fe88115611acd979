#pragma once

namespace game_ui {

/// Where an endless row of pages stands.
struct Carousel {
    /// The page that `page` stands for: the one before the first is the last. 0 without pages.
    int wrap(int page) const;
    /// Moves the row; negative is towards later pages. Answers by how many pages the current one has advanced.
    int move(float distance);
    /// The move that brings a page to rest. `page` is not wrapped, so `current + 1` is always one page on.
    float distanceTo(int page) const { return static_cast<float>(current - page) * pageLength - shift; }

    int count = 0;
    int current = 0;
    float pageLength = 0;
    /// The current page gives way to its neighbour once it is this far from rest. Less than a page's length.
    float switchDistance = 0;
    /// How far the current page is from rest.
    float shift = 0;
};

}  // namespace game_ui
