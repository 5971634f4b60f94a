/*
 * Stands in for both the window and its video, so code that drives them runs without a screen. A
 * test sets the events and the hidden flag, hands the object over, and reads the frame count
 * afterwards.
 */
#pragma once

#include <utility>

#include "platform/Desktop.h"

/// A window that reports what it is told to, draws nothing, and counts the frames that it is given.
struct FakeWindow : platform::Window, platform::Video {
    // Holds a size and no pixels.
    struct Blank : platform::Texture {
        explicit Blank(platform::Size size) : extent(size) {}
        platform::Size size() const override { return extent; }
        platform::Size extent;
    };

    platform::WindowEvents events;
    bool hidden = false;
    int frames = 0;

    platform::Video& video() override { return *this; }
    platform::Size screenSize() const override { return {1333, 750}; }
    // Each batch of events is delivered once; the next poll finds default ones.
    platform::WindowEvents poll() override { return std::exchange(events, {}); }
    bool minimised() const override { return hidden; }
    void enterFullScreen() override {}
    void setIcon(const platform::Pixels&) override {}

    platform::Size pixelSize() const override { return screenSize(); }
    // Only the size of the pixels is used.
    std::unique_ptr<platform::Texture> createTexture(const platform::Pixels& pixels) override {
        return createTarget(pixels.size);
    }
    std::unique_ptr<platform::Texture> createTarget(platform::Size size) override {
        return std::make_unique<Blank>(size);
    }
    void aim(platform::Texture&, platform::PixelRect) override {}
    void draw(platform::Texture*, std::span<const platform::Vertex>, platform::Blend) override {}
    void copy(platform::Texture&, platform::PixelRect, std::uint32_t) override {}
    // The result is empty whatever the size of the target, so pictures cannot be compared through
    // it.
    platform::Pixels read(platform::Texture&) override { return {}; }
    void present(platform::Texture&) override { ++frames; }
};
