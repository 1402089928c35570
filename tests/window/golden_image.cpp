/*
 * Compares a rendered image with the picture kept under its name, allowing for small differences
 * in drawing. Both are turned into plain pixel lists and measured, and when they differ too much
 * the new image is saved for a look. With an environment variable set, the new image replaces the
 * kept one instead.
 */
#include "golden_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace clave::window {

Pixels pixelsOf(cairo_surface_t* image) {
    Pixels p{cairo_image_surface_get_width(image), cairo_image_surface_get_height(image), {}};
    cairo_surface_flush(image);
    const unsigned char* bytes = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t v = 0;
            std::memcpy(&v, bytes + y * stride + 4 * x, 4);
            // RGB24 leaves the top byte unused, so it is masked off to keep it out of comparisons.
            p.data.push_back(v & 0xffffff);
        }
    return p;
}

Difference compare(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return {};
    std::size_t far = 0;
    double total = 0;
    for (std::size_t i = 0; i < a.data.size(); ++i) {
        int most = 0;
        for (int shift : {0, 8, 16}) {
            int d = std::abs(static_cast<int>((a.data[i] >> shift) & 0xff) - static_cast<int>((b.data[i] >> shift) & 0xff));
            total += d;
            most = std::max(most, d);
        }
        // A pixel counts as far when its worst channel is off by more than 40, so faint edge
        // differences only add to the mean.
        if (most > 40) ++far;
    }
    double n = static_cast<double>(a.data.size());
    return {static_cast<double>(far) / n, total / (3 * n)};
}

void expectLikeGolden(const Surface& actual, const std::string& name) {
    std::filesystem::path golden = std::filesystem::path(CLAVE_GOLDEN_DIR) / (name + ".png");
    // Only the exact value "1" updates, and nothing is compared in that run.
    if (const char* update = std::getenv("CLAVE_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
        ASSERT_EQ(writePng(actual.get(), golden.string()), "");
        return;
    }
    Surface expected(cairo_image_surface_create_from_png(golden.c_str()));
    std::filesystem::path written = std::filesystem::path(CLAVE_ACTUAL_DIR) / (name + "-actual.png");
    if (cairo_surface_status(expected.get()) != CAIRO_STATUS_SUCCESS) {
        writePng(actual.get(), written.string());
        FAIL() << "cannot read " << golden << "; this run's picture is " << written;
    }
    Difference d = compare(pixelsOf(actual.get()), pixelsOf(expected.get()));
    // Both limits must hold: at 480 x 320, that allows at most 153 far pixels out of 153600. The
    // mean catches a slight change spread over the whole picture.
    bool same = d.farPixels <= 0.001 && d.meanChannel <= 0.5;
    if (!same) writePng(actual.get(), written.string());
    EXPECT_TRUE(same) << name << ": " << d.farPixels * 100 << "% of pixels differ, mean channel difference "
                      << d.meanChannel << "; see " << written;
}

}  // namespace clave::window
