/*
 * Renders short lists of draw commands into images in memory and checks chosen pixels, covering
 * shapes, scaling, opacity, clipping, text and fonts, and then PNG writing. Small builders make
 * one command each, and others take a command by value and return an altered copy. Most tests pass
 * their list to paint(), which also fails the test when the painter reports an error, and read the
 * resulting Picture by coordinates. With paint()'s default sizes one stage unit is one pixel, so
 * the numbers in a command can be read straight off the image.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "app/window/cairo_painter.h"

namespace clave::window {
namespace {

using Kind = DrawCommand::Kind;

// Red and blue differ, so a swap of those two channels would show.
constexpr Rgb kRed{200, 30, 30};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Pixels of an RGB24 image.
class Picture {
public:
    explicit Picture(Surface image) : image_(std::move(image)) {}
    int width() const { return cairo_image_surface_get_width(image_.get()); }
    int height() const { return cairo_image_surface_get_height(image_.get()); }
    Rgb at(int x, int y) const {
        // The stride is the byte length of a row and can exceed 4 times the width, so rows are
        // found by it.
        const unsigned char* row = cairo_image_surface_get_data(image_.get()) + y * cairo_image_surface_get_stride(image_.get());
        std::uint32_t v = 0;
        // Cairo keeps an RGB24 pixel as one 32-bit word in native byte order, with red in bits 16
        // to 23. Copying the whole word gives the same channels on any machine, which reading
        // single bytes would not.
        std::memcpy(&v, row + 4 * x, 4);
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }
    // The columns that hold some lit pixel, as [first, last]; {-1, -1} when none.
    std::pair<int, int> litColumns() const {
        int first = -1, last = -1;
        for (int x = 0; x < width(); ++x)
            for (int y = 0; y < height(); ++y)
                if (at(x, y) != kBlack) {
                    // Columns are visited left to right, so first is set once while last moves on
                    // to the latest lit column.
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    cairo_surface_t* get() const { return image_.get(); }

private:
    Surface image_;
};

// The stage is square with side `stage`, whatever the shape of the image. A test that expects a
// painter error can't use this helper, since a non-empty error fails here.
Picture paint(const std::vector<DrawCommand>& commands, int width = 100, int height = 100, int stage = 100,
              const FontFiles& fonts = installedFonts()) {
    CairoPainter painter(fonts);
    Picture p(painter.render(commands, stage, stage, width, height));
    EXPECT_EQ(painter.error(), "");
    return p;
}

DrawCommand shape(Kind kind, double x, double y, double w, double h) {
    DrawCommand c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.color = kRed;
    return c;
}

struct ShapeCase {
    const char* what;
    DrawCommand command;
    std::vector<std::pair<int, int>> inked;  // pixels of the shape's colour
    std::vector<std::pair<int, int>> clear;  // pixels left black
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.what; }

class ShapesPainted : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapesPainted, CoverTheirInsideAndLeaveTheRest) {
    const ShapeCase& c = GetParam();
    Picture p = paint({c.command});
    // An outlined case is checked in its outline colour, so its inked points must lie on the
    // outline and its middle belongs among the clear ones.
    Rgb ink = c.command.filled ? c.command.color : c.command.outline;
    for (auto [x, y] : c.inked) EXPECT_EQ(p.at(x, y), ink) << x << "," << y;
    for (auto [x, y] : c.clear) EXPECT_EQ(p.at(x, y), kBlack) << x << "," << y;
}

DrawCommand outlined(DrawCommand c, double width) {
    c.filled = false;
    c.outline = kWhite;
    c.outlineWidth = width;
    return c;
}

DrawCommand rounded(DrawCommand c, double radius) {
    c.radius = radius;
    return c;
}

DrawCommand line(double x1, double y1, double x2, double y2, double width) {
    // The box stays empty because a line takes its place from its points.
    DrawCommand c = shape(Kind::Line, 0, 0, 0, 0);
    c.points = {{x1, y1}, {x2, y2}};
    c.lineWidth = width;
    return c;
}

DrawCommand triangle() {
    DrawCommand c = shape(Kind::Polygon, 0, 0, 0, 0);
    c.points = {{10, 10}, {90, 10}, {10, 90}};
    return c;
}

// The points sit on both sides of an edge. The rect at x 10 with width 30 covers columns 10 to 39,
// so 39 is inked and 40 clear. A 4 wide outline lies inside its box: columns 10 to 13 are white
// and 14 is black. The 6 wide line at y 50 covers rows 47 to 52. The triangle's long side runs
// where x + y is 100, so 12,85 is inside and 60,60 outside.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapesPainted,
    ::testing::Values(
        ShapeCase{"rect", shape(Kind::Rect, 10, 20, 30, 40), {{10, 20}, {39, 59}}, {{9, 20}, {40, 59}, {10, 60}}},
        ShapeCase{"ellipse", shape(Kind::Ellipse, 0, 0, 100, 50), {{50, 25}, {2, 25}, {50, 1}}, {{1, 1}, {98, 48}, {50, 60}}},
        ShapeCase{"round rect", rounded(shape(Kind::RoundRect, 0, 0, 100, 100), 30), {{50, 50}, {50, 0}, {0, 50}},
                  {{0, 0}, {99, 99}}},
        ShapeCase{"outlined rect", outlined(shape(Kind::Rect, 10, 10, 80, 80), 4), {{10, 50}, {13, 50}, {89, 50}},
                  {{14, 50}, {50, 50}, {9, 50}, {90, 50}}},
        ShapeCase{"outlined ellipse", outlined(shape(Kind::Ellipse, 0, 0, 100, 100), 4), {{1, 50}, {50, 98}},
                  {{50, 50}, {5, 5}}},
        ShapeCase{"wide line", line(10, 50, 90, 50, 6), {{10, 47}, {50, 52}, {89, 50}}, {{50, 46}, {50, 53}, {91, 50}}},
        ShapeCase{"triangle", triangle(), {{12, 12}, {12, 85}, {85, 12}}, {{60, 60}, {9, 50}, {50, 9}}}),
    [](const auto& param) {
        std::string n;
        // Test names may hold only letters, digits and underscores, so the spaces in "round rect"
        // become underscores. Two cases must not end up with the same name.
        for (char ch : std::string(param.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST(CairoPainter, ScalesTheStageToFitTheImageCentredOnBlack) {
    // A 100 x 100 stage on a 300 x 200 image: twice as large, 50 pixels in from each side.
    Picture p = paint({shape(Kind::Rect, 0, 0, 100, 100)}, 300, 200);
    EXPECT_EQ(p.at(49, 100), kBlack);
    EXPECT_EQ(p.at(50, 0), kRed);
    EXPECT_EQ(p.at(249, 199), kRed);
    EXPECT_EQ(p.at(250, 100), kBlack);
}

TEST(CairoPainter, ASeeThroughShapeLetsWhatIsBelowShowThrough) {
    DrawCommand below = shape(Kind::Rect, 0, 0, 100, 100);
    below.color = kWhite;
    DrawCommand veil = shape(Kind::Rect, 0, 0, 50, 100);
    veil.color = kBlack;
    veil.opacity = 0.5;
    Picture p = paint({below, veil});
    Rgb dimmed = p.at(25, 50);
    // Half of black over white is 127.5; the tolerance leaves room for rounding.
    EXPECT_NEAR(dimmed.r, 128, 2);
    EXPECT_EQ(dimmed.r, dimmed.g);
    EXPECT_EQ(p.at(75, 50), kWhite);
}

TEST(CairoPainter, ClipsWhatLiesOutsideTheStage) {
    // At scale 2 and 50 pixels in, this rect would run from -50 to 550 across the image and colour
    // both side bars if it weren't clipped to the stage.
    Picture p = paint({shape(Kind::Rect, -50, 0, 300, 100)}, 300, 200);
    EXPECT_EQ(p.at(20, 100), kBlack);
    EXPECT_EQ(p.at(280, 100), kBlack);
}

DrawCommand text(const std::string& t, Label::Align align, Label::Font font = Label::Font::Sans) {
    DrawCommand c;
    c.kind = Kind::Text;
    c.x = 200;
    c.y = 10;
    c.size = 30;
    c.color = kWhite;
    c.text = t;
    c.align = align;
    c.font = font;
    return c;
}

TEST(CairoPainter, AlignsTextsOnTheirLeftEdgeMiddleOrRightEdge) {
    // A 400 x 400 stage on a 400 x 100 image is drawn at a quarter of its size, 150 pixels in from
    // the left. The text's x of 200 is the stage's middle, so it still lands on column 200: 150 +
    // 200 / 4.
    auto columns = [](Label::Align a) { return paint({text("Notas", a)}, 400, 100, 400).litColumns(); };
    auto [left0, left1] = columns(Label::Align::Left);
    auto [mid0, mid1] = columns(Label::Align::Center);
    auto [right0, right1] = columns(Label::Align::Right);
    // litColumns() gives -1 when no text was drawn at all.
    ASSERT_GE(left0, 0);
    EXPECT_NEAR(left0, 200, 4);
    EXPECT_NEAR((mid0 + mid1) / 2.0, 200, 4);
    EXPECT_NEAR(right1, 200, 4);
    // The same word must be equally wide however it is aligned, give or take one column of edge
    // smoothing.
    EXPECT_NEAR(left1 - left0, right1 - right0, 1);
}

std::vector<Rgb> pixels(const Picture& p) {
    std::vector<Rgb> out;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) out.push_back(p.at(x, y));
    return out;
}

TEST(CairoPainter, SignsTheTextFaceLacksComeFromTheMusicFace) {
    ASSERT_FALSE(installedFonts().music.empty()) << "no music face installed (fonts-freefont-ttf)";
    const std::string clef = "\U0001D11E";
    auto asText = pixels(paint({text(clef, Label::Align::Left)}, 400, 100, 400));
    auto asMusic = pixels(paint({text(clef, Label::Align::Left, Label::Font::Music)}, 400, 100, 400));
    // The clef asked for in the sans font must match the clef asked for in the music font, pixel
    // by pixel.
    EXPECT_EQ(asText, asMusic);
    FontFiles noMusic = installedFonts();
    // With the music path emptied and the other faces kept, the picture has to change, which shows
    // where the sign came from.
    noMusic.music.clear();
    EXPECT_NE(asText, pixels(paint({text(clef, Label::Align::Left)}, 400, 100, 400, noMusic)));
    // A text its own face draws keeps that face, bold or not.
    EXPECT_NE(pixels(paint({text("Notas", Label::Align::Left)}, 400, 100, 400)),
              pixels(paint({text("Notas", Label::Align::Left, Label::Font::Music)}, 400, 100, 400)));
}

TEST(CairoPainter, NamesAFaceItCannotOpenAndDrawsTheRest) {
    FontFiles missing;
    missing.sans = "/nonexistent/face.ttf";
    // The painter is used directly because paint() would fail on the error expected here.
    CairoPainter painter(missing);
    Picture p(painter.render({shape(Kind::Rect, 0, 0, 10, 10), text("x", Label::Align::Left)}, 100, 100, 100, 100));
    EXPECT_EQ(painter.error(), "cannot open the font \"/nonexistent/face.ttf\"");
    EXPECT_EQ(p.at(5, 5), kRed);
}

TEST(WritePng, WritesAnImageAndNamesAFolderThatIsNotThere) {
    Picture p = paint({shape(Kind::Rect, 0, 0, 10, 10)});
    // The process id keeps test runs going on at the same time from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("clave-painter-" + std::to_string(::getpid()) + ".png");
    // An empty string means the image was written; otherwise the result is the message.
    EXPECT_EQ(writePng(p.get(), file.string()), "");
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    EXPECT_EQ(writePng(p.get(), "/nonexistent/dir/x.png"), "cannot write /nonexistent/dir/x.png: error while writing to output stream");
}

}  // namespace
}  // namespace clave::window
