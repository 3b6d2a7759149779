/*
 * Draws on a TCanvas and the TBitmap behind it and checks the resulting pixels: shapes, lines, pen
 * styles and modes, copying, clipping, text and size limits. The picture tests run a callback on a
 * fresh Board, turn its pixels into text with one character a pixel, and compare that with
 * hand-drawn rows or with a second drawing that must match. Where exact pixel values matter, tests
 * read them through ExpectPixel, Pixels or ScanLine instead. Xor modes serve as a counter: a pixel
 * painted twice shows its old value again, so double painting that a plain copy would hide becomes
 * visible. Tests share no bitmap, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.hpp"
#include "platform/Graphics.hpp"

namespace {

const std::vector<std::pair<TColor, char>> kLegend{{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}, {clYellow, 'y'}};

// A white W x H bitmap, a black one-pixel pen and a yellow brush.
struct Board {
    // Bitmap must stay declared before C: members are initialised in declaration order, and C
    // refers to the canvas that Bitmap hands out.
    TBitmap Bitmap;
    TCanvas& C;
    // The canvas is taken while the bitmap is still empty and the size is set afterwards, so C
    // relies on a canvas following its bitmap through a resize. New pixels are white, which gives
    // an untouched board its dots.
    Board(int W, int H) : C(*Bitmap.Canvas()) {
        Bitmap.SetSize(W, H);
        C.Pen()->SetColor(clBlack);
        C.Brush()->SetColor(clYellow);
    }
    // The leading :: is needed because this member hides the free function of the same name;
    // without it the call would look no further than the member.
    std::string Picture() const { return ::Picture(Bitmap, kLegend); }
};

// Ends each row with a newline, the last one included, to match the text that Picture gives:
// Rows({"##", "##"}) is "##\n##\n".
std::string Rows(std::initializer_list<const char*> Lines) {
    std::string out;
    for (const char* line : Lines) out += std::string(line) + "\n";
    return out;
}

// Builds a new board on each call, so a pen, brush or mode set by one callback cannot leak into
// the next picture. Tests can therefore compare two calls directly.
std::string Drawn(int W, int H, const std::function<void(TCanvas&)>& Draw) {
    Board board(W, H);
    Draw(board.C);
    return board.Picture();
}

// ---- rectangles ----------------------------------------------------------------

TEST(CanvasRectangle, OutlineOnTheCornersFillInsideRightAndBottomExcluded) {
    // The box covers x 1 to 5 and y 1 to 4, since 6 and 5 are excluded. A one-pixel outline takes
    // 5 x 4 pixels and leaves 3 x 2 for the brush.
    EXPECT_EQ(Drawn(7, 6, [](TCanvas& c) { c.Rectangle(1, 1, 6, 5); }),
              Rows({".......",
                    ".#####.",
                    ".#yyy#.",
                    ".#yyy#.",
                    ".#####.",
                    "......."}));
}

// A pen and a brush of one colour cover the box once between them: in xor
// mode over a pattern every pixel of it turns once, at every size from the
// smallest with both an outline and an inside, clipped or not.
TEST(CanvasRectangle, APenOfTheBrushColourCoversTheBoxOnce) {
    // The last two boxes below stick out of this 12 x 9 board, one at the top left and one at the
    // bottom right, so clipping is covered as well.
    constexpr int kW = 12, kH = 9;
    // Varies from pixel to pixel, so a result depends on what was there before and a plain
    // overwrite cannot pass for an xor.
    const auto pattern = [](int X, int Y) { return static_cast<std::uint32_t>((X * 7 + Y * 13) % 256); };
    for (const TPenMode mode : {TPenMode::pmCopy, TPenMode::pmXor})
        for (const TRect box : {Rect(3, 2, 5, 4), Rect(3, 2, 5, 7), Rect(1, 1, 9, 3), Rect(2, 2, 10, 8),
                                Rect(-3, -2, 5, 4), Rect(8, 6, 15, 12)}) {
            SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << ", box " << box.Left << ","
                                              << box.Top << "," << box.Right << "," << box.Bottom);
            // A fresh board for each mode and box, because xor results would otherwise pile up
            // from one case to the next.
            Board board(kW, kH);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) board.Bitmap.ScanLine(y)[x] = pattern(x, y);
            board.C.Pen()->SetMode(mode);
            board.C.Pen()->SetColor(clAqua);
            board.C.Brush()->SetColor(clAqua);
            board.C.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
            // ScanLine holds raw pixel values rather than TColor values, so the colour is
            // converted before it is compared or combined.
            const std::uint32_t aqua = ColorToPixel(clAqua);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const std::uint32_t before = pattern(x, y);
                    // In xor mode a pixel missed and a pixel painted twice both show the old
                    // value, and both differ from before ^ aqua. In copy mode only a miss would
                    // show.
                    const std::uint32_t inked = mode == TPenMode::pmXor ? before ^ aqua : aqua;
                    // An ASSERT leaves the test at the first wrong pixel, with the trace naming
                    // the mode and box, instead of reporting up to 108 pixels for one bad box.
                    ASSERT_EQ(board.Bitmap.ScanLine(y)[x], box.Contains({x, y}) ? inked : before)
                        << "at " << x << ", " << y;
                }
        }
    // A box one pixel thin has no inside: only its outline shows, in xor
    // mode the pixels the pen passes twice included.
    for (const TRect thin : {Rect(3, 2, 4, 7), Rect(1, 4, 9, 5)}) {
        // Draws the thin box with the given brush style. White xor aqua is red, so a pixel turned
        // once reads 'r' and one turned twice is white again.
        const auto drawn = [&](TBrushStyle Brush) {
            Board board(kW, kH);
            board.C.Pen()->SetMode(TPenMode::pmXor);
            board.C.Pen()->SetColor(clAqua);
            board.C.Brush()->SetColor(clAqua);
            board.C.Brush()->SetStyle(Brush);
            board.C.Rectangle(thin.Left, thin.Top, thin.Right, thin.Bottom);
            return board.Picture();
        };
        // A clear brush paints nothing, so equal pictures mean that the solid brush added no
        // pixel. With pen and brush of one colour, an extra fill would show as a pixel turned once
        // too often.
        EXPECT_EQ(drawn(TBrushStyle::bsSolid), drawn(TBrushStyle::bsClear));
    }
}

// Without an outline the box (1, 1, 6, 5) fills x 1 to 4 and y 1 to 3, that is 4 x 3 pixels. The
// column and row where the pen would have run on the right and bottom stay untouched, as in GDI
// with a null pen.
TEST(CanvasRectangle, ClearPenFillsOnePixelShortOnTheRightAndBottom) {
    EXPECT_EQ(Drawn(7, 6, [](TCanvas& c) {
                  c.Pen()->SetStyle(TPenStyle::psClear);
                  c.Rectangle(1, 1, 6, 5);
              }),
              Rows({".......",
                    ".yyyy..",
                    ".yyyy..",
                    ".yyyy..",
                    ".......",
                    "......."}));
}

TEST(CanvasRectangle, PenWidthZeroDrawsLikeWidthOne) {
    // The slanted line is drawn along with the box so that both the outline of a shape and a
    // LineTo of its own are compared for widths 0 and 1.
    auto rectangle = [](int Width) {
        return Drawn(8, 8, [Width](TCanvas& c) {
            c.Pen()->SetWidth(Width);
            c.Rectangle(1, 1, 7, 6);
            c.MoveTo(0, 7);
            c.LineTo(7, 0);
        });
    };
    EXPECT_EQ(rectangle(0), rectangle(1));
}

TEST(CanvasRectangle, WidePensAreCentredOnTheOutline) {
    // Width 2 covers p-1 and p, width 3 covers p-1..p+1.
    EXPECT_EQ(Drawn(9, 9, [](TCanvas& c) {
                  // The outline runs along 2 and 7, as 8 is excluded. Width 2 then covers 1 to 2
                  // and 6 to 7, which leaves 3 to 5 for the brush.
                  c.Pen()->SetWidth(2);
                  c.Rectangle(2, 2, 8, 8);
              }),
              Rows({".........",
                    ".#######.",
                    ".#######.",
                    ".##yyy##.",
                    ".##yyy##.",
                    ".##yyy##.",
                    ".#######.",
                    ".#######.",
                    "........."}));
    // Width 3 rounds the corners with its disc.
    EXPECT_EQ(Drawn(9, 9, [](TCanvas& c) {
                  // The outline runs along 2 and 6, so width 3 covers 1 to 3 and 5 to 7 and leaves
                  // the single yellow pixel at (4, 4).
                  c.Pen()->SetWidth(3);
                  c.Rectangle(2, 2, 7, 7);
              }),
              Rows({".........",
                    "..#####..",
                    ".#######.",
                    ".#######.",
                    ".###y###.",
                    ".#######.",
                    ".#######.",
                    "..#####..",
                    "........."}));
}

TEST(CanvasRectangle, InsideFramePenStaysInsideTheBounds) {
    EXPECT_EQ(Drawn(8, 8, [](TCanvas& c) {
                  // The box covers 1 to 6. A centred pen of width 2 would reach out to 0; this
                  // style moves the ink inward to 1 to 2 and 5 to 6, with 3 to 4 left for the
                  // brush.
                  c.Pen()->SetWidth(2);
                  c.Pen()->SetStyle(TPenStyle::psInsideFrame);
                  c.Rectangle(1, 1, 7, 7);
              }),
              Rows({"........",
                    ".######.",
                    ".######.",
                    ".##yy##.",
                    ".##yy##.",
                    ".######.",
                    ".######.",
                    "........"}));
}

// Reversed corners are put in order, but for FillRect: along a reversed
// axis it fills from the pixel after the second corner up to the first, one
// pixel right of (below) the box put in order.
TEST(CanvasRectangle, EmptyAndReversedBoxesPerPrimitive) {
    using Shape = std::function<void(TCanvas&, int, int, int, int)>;
    // One way to draw a box from two corners. ReversedShift is how many pixels the result moves
    // along an axis whose corners are given in reverse, compared with the same box in order.
    struct Primitive {
        const char* Name;
        Shape Draw;
        int ReversedShift;
    };
    const std::vector<Primitive> shapes{
        {"Rectangle", [](TCanvas& c, int a, int b, int x, int y) { c.Rectangle(a, b, x, y); }, 0},
        {"Ellipse", [](TCanvas& c, int a, int b, int x, int y) { c.Ellipse(a, b, x, y); }, 0},
        {"RoundRect", [](TCanvas& c, int a, int b, int x, int y) { c.RoundRect(a, b, x, y, 3, 3); }, 0},
        {"FillRect", [](TCanvas& c, int a, int b, int x, int y) { c.FillRect(Rect(a, b, x, y)); }, 1},
    };
    // The picture of an untouched board, which empty boxes must equal and the ordinary box must
    // not.
    const std::string blank = Drawn(10, 10, [](TCanvas&) {});
    for (const Primitive& p : shapes) {
        SCOPED_TRACE(p.Name);
        const auto drawn = [&](int A, int B, int X, int Y) {
            return Drawn(10, 10, [&](TCanvas& c) { p.Draw(c, A, B, X, Y); });
        };
        const int s = p.ReversedShift;
        // Guards the comparisons below: a primitive that drew nothing at all would satisfy every
        // one of them.
        EXPECT_NE(drawn(2, 1, 8, 7), blank);
        // Both axes are reversed here, then x alone, then y alone, and only a reversed axis gets
        // the shift. For FillRect, x from 8 back to 2 fills 3 to 8, the pixels of the ordered
        // range 3 to 9 with its end left out.
        EXPECT_EQ(drawn(8, 7, 2, 1), drawn(2 + s, 1 + s, 8 + s, 7 + s));
        EXPECT_EQ(drawn(8, 1, 2, 7), drawn(2 + s, 1, 8 + s, 7));
        EXPECT_EQ(drawn(2, 7, 8, 1), drawn(2, 1 + s, 8, 7 + s));
        // A box without width, and next one without height, draws nothing, not even an outline.
        EXPECT_EQ(drawn(3, 1, 3, 7), blank);
        EXPECT_EQ(drawn(2, 4, 8, 4), blank);
    }
}

// ---- lines ------------------------------------------------------------------------

TEST(CanvasLine, StartDrawnEndLeftOutInAllEightDirections) {
    // Ends in a ring round (10, 10): two along each axis and four slanted ones, of which (15, 14)
    // is off the exact diagonal, so that x and y take different numbers of steps.
    const std::array<TPoint, 8> ends{{{15, 10}, {15, 14}, {10, 15}, {6, 14}, {5, 10}, {6, 6}, {10, 5}, {14, 6}}};
    for (TPoint end : ends) {
        SCOPED_TRACE(::testing::Message() << "to (" << end.X << ", " << end.Y << ")");
        Board board(21, 21);
        board.C.MoveTo(10, 10);
        board.C.LineTo(end.X, end.Y);
        ExpectPixel(board.Bitmap, 10, 10, clBlack);
        // The end point stays white, yet the pen position moves onto it, so a following LineTo
        // starts there and draws it.
        ExpectPixel(board.Bitmap, end.X, end.Y, clWhite);
        EXPECT_EQ(board.C.PenPos(), end);
        // Exactly one pixel per major-axis step.
        int black = 0;
        // Counts over the whole board rather than along the expected path, so stray pixels are
        // noticed too.
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) black += board.Bitmap.Canvas()->Pixels(x, y) == clBlack;
        // For the end (15, 14) the larger distance is 5, so five pixels are expected: the start at
        // x = 10 up to x = 14, with the end left out.
        EXPECT_EQ(black, std::max(std::abs(end.X - 10), std::abs(end.Y - 10)));
    }
}

TEST(CanvasLine, ChainDrawsEachVertexOnceAndLeavesTheLastOut) {
    // Each line draws its start and leaves out its end, and the next one begins on that end. So
    // (4, 0) comes from the second line, (4, 3) from the third, and (1, 3) is drawn by none.
    EXPECT_EQ(Drawn(6, 5, [](TCanvas& c) {
                  c.MoveTo(0, 0);
                  c.LineTo(4, 0);
                  c.LineTo(4, 3);
                  c.LineTo(1, 3);
              }),
              Rows({"#####.",
                    "....#.",
                    "....#.",
                    "..###.",
                    "......"}));
}

TEST(CanvasLine, HalfPixelTiesGoToTheSmallerMinorCoordinate) {
    struct Case {
        TPoint From, To, Tie;  // Tie: the pixel taken where the line passes halfway
    };
    // From (2, 5) to (6, 6) the line rises one pixel over four, so at x = 4 it passes y = 5.5 and
    // must take 5. Each line is also run backwards, since the choice must depend on the coordinate
    // and not on the direction of travel.
    const std::array<Case, 8> cases{{
        {{2, 5}, {6, 6}, {4, 5}}, {{6, 6}, {2, 5}, {4, 5}},  // shallow, both directions
        {{2, 6}, {6, 5}, {4, 5}}, {{6, 5}, {2, 6}, {4, 5}},
        {{5, 2}, {6, 6}, {5, 4}}, {{6, 6}, {5, 2}, {5, 4}},  // steep, both directions
        {{6, 2}, {5, 6}, {5, 4}}, {{5, 6}, {6, 2}, {5, 4}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.From.X << "," << c.From.Y << ") to (" << c.To.X << ","
                                          << c.To.Y << ")");
        Board board(10, 10);
        board.C.MoveTo(c.From.X, c.From.Y);
        board.C.LineTo(c.To.X, c.To.Y);
        ExpectPixel(board.Bitmap, c.Tie.X, c.Tie.Y, clBlack);
    }
}

TEST(CanvasLine, ReversingALineChangesOnlyWhichEndIsMissing) {
    // The ends lie on different sides of (8, 9) and include shallow, steep and exactly diagonal
    // lines.
    for (TPoint end : {TPoint{17, 4}, TPoint{3, 13}, TPoint{12, 19}, TPoint{0, 1}}) {
        Board forward(20, 20), backward(20, 20);
        forward.C.MoveTo(8, 9);
        forward.C.LineTo(end.X, end.Y);
        // Adds the end that LineTo leaves out. With the missing end filled in on both boards, the
        // two pictures must be the same set of pixels.
        forward.C.SetPixels(end.X, end.Y, clBlack);
        backward.C.MoveTo(end.X, end.Y);
        backward.C.LineTo(8, 9);
        backward.C.SetPixels(8, 9, clBlack);
        EXPECT_EQ(forward.Picture(), backward.Picture());
    }
}

TEST(CanvasLine, WidePensAreCentredAndCapTheEndPoint) {
    // Draws a horizontal line with a solid pen of the given width. Unlike a one-pixel line, a wide
    // one does paint round its end point: width 2 from x = 2 to 7 on row 3 covers x 1 to 7 on rows
    // 2 and 3.
    auto line = [](int Width, int W, int H, int X1, int X2, int Y) {
        return Drawn(W, H, [=](TCanvas& c) {
            c.Pen()->SetWidth(Width);
            c.MoveTo(X1, Y);
            c.LineTo(X2, Y);
        });
    };
    EXPECT_EQ(line(2, 10, 6, 2, 7, 3), Rows({"..........",
                                            "..........",
                                            ".#######..",
                                            ".#######..",
                                            "..........",
                                            ".........."}));
    // Width 5: the square less its corners at each end, round caps.
    EXPECT_EQ(line(5, 12, 7, 3, 8, 3), Rows({"............",
                                            "..########..",
                                            ".##########.",
                                            ".##########.",
                                            ".##########.",
                                            "..########..",
                                            "............"}));
}

TEST(CanvasLine, StyledWidePenDrawsSolid) {
    // The brush is solid yellow here, so if a wide pen kept its pattern the gaps would show as 'y'
    // and differ from the solid line.
    auto line = [](TPenStyle Style) {
        return Drawn(20, 5, [Style](TCanvas& c) {
            c.Pen()->SetWidth(2);
            c.Pen()->SetStyle(Style);
            c.MoveTo(1, 2);
            c.LineTo(18, 2);
        });
    };
    EXPECT_EQ(line(TPenStyle::psDot), line(TPenStyle::psSolid));
    EXPECT_EQ(line(TPenStyle::psDashDot), line(TPenStyle::psSolid));
}

// ---- styled pens ------------------------------------------------------------------

TEST(CanvasStyledPen, DotGapsTakeTheSolidBrushOrAreLeftAlone) {
    // The pattern is three pixels on and three off, counted from the start at x = 1: ink on 1 to
    // 3, a gap on 4 to 6, and so on. The last ink is cut to 13 and 14 because the end, 15, is left
    // out.
    auto dotted = [](bool SolidBrush) {
        return Drawn(16, 1, [SolidBrush](TCanvas& c) {
            c.Pen()->SetStyle(TPenStyle::psDot);
            if (!SolidBrush) c.Brush()->SetStyle(TBrushStyle::bsClear);
            c.MoveTo(1, 0);
            c.LineTo(15, 0);
        });
    };
    EXPECT_EQ(dotted(true), ".###yyy###yyy##.\n");
    EXPECT_EQ(dotted(false), ".###...###...##.\n");
}

TEST(CanvasStyledPen, PatternsCountAlongTheMajorAxis) {
    struct Case {
        TPenStyle Style;
        const char* Row;
    };
    // All three patterns repeat after 24 pixels: 18 on and 6 off; 9, 6, 3, 6; and 9, 3, 3, 3, 3,
    // 3. The lines are 30 long, so the last six characters show the pattern starting over.
    const std::array<Case, 3> cases{{
        {TPenStyle::psDash, "##################......######"},
        {TPenStyle::psDashDot, "#########......###......######"},
        {TPenStyle::psDashDotDot, "#########...###...###...######"},
    }};
    for (const Case& c : cases) {
        // A steep line counts rows, so the column equals the horizontal line's row.
        const std::string horizontal = Drawn(30, 1, [&](TCanvas& k) {
            k.Brush()->SetStyle(TBrushStyle::bsClear);
            k.Pen()->SetStyle(c.Style);
            k.MoveTo(0, 0);
            k.LineTo(30, 0);
        });
        EXPECT_EQ(horizontal, std::string(c.Row) + "\n");
        Board steep(2, 30);
        steep.C.Brush()->SetStyle(TBrushStyle::bsClear);
        steep.C.Pen()->SetStyle(c.Style);
        steep.C.MoveTo(0, 0);
        // Over 30 rows the line moves sideways by one column, so y is the major axis and each of
        // rows 0 to 29 gets one step of the pattern.
        steep.C.LineTo(1, 30);
        std::string column;
        // The line changes column on its way down, so a row counts as inked when either of the two
        // columns is black.
        for (int y = 0; y < 30; ++y)
            column += steep.C.Pixels(0, y) == clBlack || steep.C.Pixels(1, y) == clBlack ? '#' : '.';
        EXPECT_EQ(column, c.Row);
    }
}

// A line that starts outside the canvas keeps its pattern counted from its
// start, along a row or a column and either way.
TEST(CanvasStyledPen, ClippedLinesKeepThePhaseOfTheirStart) {
    struct Case {
        TPoint From, To;
        const char* Shown;
    };
    // From -4, x = 0 is step 4 of the pattern: steps 4 and 5 are gap, 6 to 8 ink, 9 to 11 gap, 12
    // and 13 ink, which gives "..###...##". Coming from 13 the steps run leftwards, x = 9 is step
    // 4, and the row reads mirrored.
    const std::array<Case, 2> cases{{{{-4, 0}, {12, 0}, "..###...##"}, {{13, 0}, {-3, 0}, "##...###.."}}};
    for (const Case& c : cases) {
        // Uses the same numbers as x on a one-row board or as y on a one-column board, so both
        // axes share one expected text.
        const auto draw = [&](bool Column, TCanvas& k) {
            k.Brush()->SetStyle(TBrushStyle::bsClear);
            k.Pen()->SetStyle(TPenStyle::psDot);
            k.MoveTo(Column ? 0 : c.From.X, Column ? c.From.X : 0);
            k.LineTo(Column ? 0 : c.To.X, Column ? c.To.X : 0);
        };
        EXPECT_EQ(Drawn(10, 1, [&](TCanvas& k) { draw(false, k); }), std::string(c.Shown) + "\n");
        Board column(1, 10);
        draw(true, column.C);
        std::string shown;
        for (int y = 0; y < 10; ++y) shown += column.C.Pixels(0, y) == clBlack ? '#' : '.';
        EXPECT_EQ(shown, c.Shown);
    }
}

TEST(CanvasStyledPen, EachLineToRestartsThePatternAPolylineCarriesIt) {
    auto draw = [](bool Polyline) {
        // The lines meet at x = 4. With separate LineTo calls the pattern starts again there,
        // after three ink pixels and one gap pixel; the polyline goes on with step 4, so its gap
        // runs from 3 to 5.
        return Drawn(9, 1, [Polyline](TCanvas& c) {
            c.Pen()->SetStyle(TPenStyle::psDot);
            c.Brush()->SetStyle(TBrushStyle::bsClear);
            const std::array<TPoint, 3> points{{{0, 0}, {4, 0}, {9, 0}}};
            if (Polyline) return c.Polyline(points);
            c.MoveTo(0, 0);
            c.LineTo(4, 0);
            c.LineTo(9, 0);
        });
    };
    EXPECT_EQ(draw(false), "###.###..\n");
    EXPECT_EQ(draw(true), "###...###\n");
}

TEST(CanvasStyledPen, ClearPenDrawsNoOutline) {
    // Both the pen and the brush are clear, so the box, the ellipse and the line must together
    // leave a blank board.
    EXPECT_EQ(Drawn(5, 5, [](TCanvas& c) {
                  c.Pen()->SetStyle(TPenStyle::psClear);
                  c.Brush()->SetStyle(TBrushStyle::bsClear);
                  c.Rectangle(0, 0, 5, 5);
                  c.Ellipse(0, 0, 5, 5);
                  c.MoveTo(0, 0);
                  c.LineTo(4, 4);
              }),
              Drawn(5, 5, [](TCanvas&) {}));
}

TEST(CanvasStyledPen, DottedRectangleRunsAntiClockwiseFromTheTopRight) {
    // The pattern starts at (7, 0) and runs left, down, right and up round 24 pixels. Steps 0 to 2
    // ink x 7 to 5 and steps 6 to 8 ink (1, 0), (0, 0) and (0, 1): the pattern goes round the
    // corner without starting over.
    EXPECT_EQ(Drawn(8, 6, [](TCanvas& c) {
                  c.Pen()->SetStyle(TPenStyle::psDot);
                  c.Brush()->SetStyle(TBrushStyle::bsClear);
                  c.Rectangle(0, 0, 8, 6);
              }),
              Rows({"##...###",
                    "#.......",
                    "........",
                    "........",
                    ".......#",
                    "###...##"}));
}

// ---- ellipses and round rectangles ---------------------------------------------------

TEST(CanvasEllipse, SmallSizesFollowThePlatform) {
    EXPECT_EQ(Drawn(5, 5, [](TCanvas& c) { c.Ellipse(0, 0, 5, 5); }),
              Rows({".###.", "#yyy#", "#yyy#", "#yyy#", ".###."}));
    EXPECT_EQ(Drawn(4, 4, [](TCanvas& c) { c.Ellipse(0, 0, 4, 4); }), Rows({".##.", "#yy#", "#yy#", ".##."}));
    // At 2 x 2 the outline takes all four pixels, corners included, and the brush gets none.
    EXPECT_EQ(Drawn(2, 2, [](TCanvas& c) { c.Ellipse(0, 0, 2, 2); }), Rows({"##", "##"}));
    EXPECT_EQ(Drawn(13, 13, [](TCanvas& c) { c.Ellipse(0, 0, 13, 13); }),
              Rows({"....#####....",
                    "...#yyyyy#...",
                    "..#yyyyyyy#..",
                    ".#yyyyyyyyy#.",
                    "#yyyyyyyyyyy#",
                    "#yyyyyyyyyyy#",
                    "#yyyyyyyyyyy#",
                    "#yyyyyyyyyyy#",
                    "#yyyyyyyyyyy#",
                    ".#yyyyyyyyy#.",
                    "..#yyyyyyy#..",
                    "...#yyyyy#...",
                    "....#####...."}));
}

// The walk of a narrow ellipse may stop short of its top and bottom rows
// (4 x 7 does); its sides always touch the box. (Boxes of 1 or 2 pixels
// draw rectangles.)
TEST(CanvasEllipse, SymmetricAndTouchingBothSidesOfItsBox) {
    // Widths below 6 try every height up to 24, since narrow ellipses are the ones with special
    // cases at their ends; wider ones take steps of five to keep the run short.
    for (int w = 3; w <= 24; ++w)
        for (int h = 3; h <= 24; h += (w < 6 ? 1 : 5)) {
            SCOPED_TRACE(::testing::Message() << w << " x " << h);
            // The board is one pixel larger than the box on each side, so ink outside the box has
            // somewhere to show.
            Board board(w + 2, h + 2);
            board.C.Ellipse(1, 1, w + 1, h + 1);
            const TCanvas& c = board.C;
            bool left = false, right = false;
            for (int y = 0; y < h + 2; ++y)
                for (int x = 0; x < w + 2; ++x) {
                    const TColor here = c.Pixels(x, y);
                    // The margin must stay white. It is skipped afterwards so that the mirror
                    // checks below compare pixels inside the box only.
                    if (x == 0 || y == 0 || x == w + 1 || y == h + 1) {
                        ASSERT_EQ(here, clWhite) << "outside the box at " << x << ", " << y;
                        continue;
                    }
                    // The box covers 1 to w, so x mirrors to w + 1 - x, which swaps 1 with w. Rows
                    // mirror the same way with h. Comparing colours checks the outline and the
                    // fill at once.
                    ASSERT_EQ(here, c.Pixels(w + 1 - x, y)) << x << ", " << y;
                    ASSERT_EQ(here, c.Pixels(x, h + 1 - y)) << x << ", " << y;
                    if (here == clWhite) continue;
                    left |= x == 1;
                    right |= x == w;
                }
            // Only the two sides are required to be touched; the top and bottom rows may be empty,
            // as said above.
            EXPECT_TRUE(left && right);
        }
}

TEST(CanvasEllipse, ClearPenKeepsTheFootprint) {
    const std::string outlined = Drawn(9, 7, [](TCanvas& c) { c.Ellipse(1, 1, 8, 6); });
    std::string filled = Drawn(9, 7, [](TCanvas& c) {
        c.Pen()->SetStyle(TPenStyle::psClear);
        c.Ellipse(1, 1, 8, 6);
    });
    // Turns the fill into ink in both pictures, so that only the covered area is compared. Unlike
    // a rectangle, an ellipse without an outline must not shrink on the right and bottom.
    for (char& ch : filled) ch = ch == 'y' ? '#' : ch;
    std::string footprint = outlined;
    for (char& ch : footprint) ch = ch == 'y' ? '#' : ch;
    EXPECT_EQ(filled, footprint);
}

TEST(CanvasRoundRect, SmallCornersDropOnlyTheCornerPixels) {
    Board board(13, 13);
    board.C.RoundRect(0, 0, 13, 13, 4, 4);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool corner = (x == 0 || x == 12) && (y == 0 || y == 12);
            const bool edge = x == 0 || y == 0 || x == 12 || y == 12;
            // The corner is tested first because a corner pixel also counts as an edge.
            ExpectPixel(board.Bitmap, x, y, corner ? clWhite : edge ? clBlack : clYellow);
        }
}

TEST(CanvasRoundRect, CornerAsLargeAsTheBoxIsTheEllipse) {
    // Corners of 100 x 100 are larger than each of these boxes, so the rounding takes up the whole
    // side and no straight part is left. The boxes start at (1, 2), so x and y cannot be swapped
    // unnoticed.
    for (TSize size : {TSize{13, 13}, TSize{9, 5}, TSize{6, 11}, TSize{2, 2}}) {
        auto ellipse = [size](TCanvas& c) { c.Ellipse(1, 2, 1 + size.cx, 2 + size.cy); };
        auto round = [size](TCanvas& c) { c.RoundRect(1, 2, 1 + size.cx, 2 + size.cy, 100, 100); };
        EXPECT_EQ(Drawn(16, 16, round), Drawn(16, 16, ellipse));
    }
}

// ---- polygons -----------------------------------------------------------------------

TEST(CanvasPolygon, FillTakesPixelsInsideRightAndBottomEdgesExcluded) {
    // The fill takes x 1 to 4 and y 1 to 3. With a pen the outline runs through the vertices
    // themselves, so 5 and 4 are inked too, where Rectangle(1, 1, 5, 4) would leave them out.
    const std::array<TPoint, 4> square{{{1, 1}, {5, 1}, {5, 4}, {1, 4}}};
    EXPECT_EQ(Drawn(7, 6, [&](TCanvas& c) {
                  c.Pen()->SetStyle(TPenStyle::psClear);
                  c.Polygon(square);
              }),
              Rows({".......", ".yyyy..", ".yyyy..", ".yyyy..", ".......", "......."}));
    EXPECT_EQ(Drawn(7, 6, [&](TCanvas& c) { c.Polygon(square); }),
              Rows({".......", ".#####.", ".#yyy#.", ".#yyy#.", ".#####.", "......."}));
}

TEST(CanvasPolygon, AlternateRuleLeavesTheOverlapOfAStarOpen) {
    // Two overlapping squares traced as one outline: their common part is
    // crossed twice, so it stays open.
    const std::array<TPoint, 8> points{{{0, 0}, {6, 0}, {6, 6}, {2, 6}, {2, 2}, {8, 2}, {8, 8}, {0, 8}}};
    // Going right from (4, 4), a ray crosses the sides at x = 6 and x = 8, an even number, so the
    // pixel is outside and stays white. From (1, 1), (7, 7) and (1, 7) it crosses one side, so
    // those are filled.
    Board board(10, 10);
    board.C.Pen()->SetStyle(TPenStyle::psClear);
    board.C.Polygon(points);
    ExpectPixel(board.Bitmap, 1, 1, clYellow);
    ExpectPixel(board.Bitmap, 4, 4, clWhite);
    ExpectPixel(board.Bitmap, 7, 7, clYellow);
    ExpectPixel(board.Bitmap, 1, 7, clYellow);
}

TEST(CanvasPolygon, TriangleOutlineClosesThroughTheVertices) {
    // The slanted side follows x + y = 8 and the last point is joined back to the first. Each side
    // leaves out its end, but the next side starts there, so no vertex is missing.
    const std::array<TPoint, 3> triangle{{{1, 1}, {7, 1}, {1, 7}}};
    EXPECT_EQ(Drawn(9, 9, [&](TCanvas& c) { c.Polygon(triangle); }),
              Rows({".........",
                    ".#######.",
                    ".#yyyy#..",
                    ".#yyy#...",
                    ".#yy#....",
                    ".#y#.....",
                    ".##......",
                    ".#.......",
                    "........."}));
}

// ---- pen modes ------------------------------------------------------------------------

TEST(CanvasPenMode, EveryModeCombinesPenAndDestinationBitwise) {
    // The middle bytes F0 and 55 hold all four pairings of a pen bit with a destination bit, so
    // the sixteen modes give sixteen different results. m keeps a complement within the 24 bits of
    // a colour.
    const std::uint32_t d = 0x00CC55AA, p = 0x0033F0A5, m = 0xFFFFFF;
    // Indexed by the numeric value of TPenMode, so it depends on the order of the enumerators.
    // Entry 14, xor, is 0xFFA50F for these values, and entry 12, and, is 0x0050A0.
    const std::array<std::uint32_t, 16> expected{
        0, m, d, ~d & m, p, ~p & m, (p | ~d) & m, p & ~d, (~p | d) & m, ~p & d,
        p | d, ~(p | d) & m, p & d, ~(p & d) & m, p ^ d, ~(p ^ d) & m};
    // A pixel set takes the mode too, with its own colour.
    const std::vector<std::pair<const char*, std::function<void(TCanvas&)>>> drawings{
        {"LineTo",
         [&](TCanvas& c) {
             c.Pen()->SetColor(PixelToColor(p));
             // A line of one step draws just the pixel at x = 1, since its end is left out. That
             // makes it comparable with setting a single pixel.
             c.MoveTo(1, 0);
             c.LineTo(2, 0);
         }},
        {"Pixels", [&](TCanvas& c) { c.SetPixels(1, 0, PixelToColor(p)); }},
    };
    for (const auto& [name, draw] : drawings) {
        for (int mode = 0; mode < 16; ++mode) {
            SCOPED_TRACE(::testing::Message() << name << ", mode " << mode);
            Board board(3, 1);
            // The destination must be set before the mode is changed: setting a pixel obeys the
            // pen mode too, so the other way round d would not reach the board as it is.
            board.C.SetPixels(1, 0, PixelToColor(d));
            board.C.Pen()->SetMode(static_cast<TPenMode>(mode));
            draw(board.C);
            EXPECT_EQ(ColorToPixel(board.C.Pixels(1, 0)), expected[mode]);
        }
    }
}

TEST(CanvasPenMode, NotXorTwiceRestoresThePicture) {
    // Not-xor gives ~(p ^ d), and doing it again with the same p gives d back. The test thus needs
    // both runs to touch the same pixels the same number of times, and the fill to follow the mode
    // as the outline does.
    const std::vector<std::function<void(TCanvas&)>> drawings{
        [](TCanvas& c) { c.Rectangle(2, 2, 20, 14); },
        [](TCanvas& c) { c.Ellipse(1, 3, 22, 17); },
        [](TCanvas& c) { c.RoundRect(0, 0, 18, 16, 7, 7); },
        [](TCanvas& c) {
            const std::array<TPoint, 5> p{{{2, 1}, {20, 4}, {5, 16}, {12, 0}, {22, 15}}};
            c.Polygon(p);
        },
        [](TCanvas& c) {
            c.MoveTo(0, 17);
            c.LineTo(23, 2);
        },
    };
    for (int width : {1, 4}) {
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "drawing " << i << ", pen width " << width);
            Board board(24, 18);
            // Paints a filled ellipse in the ordinary mode first, so the shapes cross several
            // colours and not just white.
            board.C.Pen()->SetColor(clRed);
            board.C.Brush()->SetColor(clBlue);
            board.C.Ellipse(4, 4, 16, 12);
            const std::string before = board.Picture();
            board.C.Pen()->SetWidth(width);
            board.C.Pen()->SetMode(TPenMode::pmNotXor);
            board.C.Brush()->SetColor(clYellow);
            drawings[i](board.C);
            // Without this check a drawing that did nothing would seem to restore the picture.
            EXPECT_NE(board.Picture(), before);
            drawings[i](board.C);
            EXPECT_EQ(board.Picture(), before);
        }
    }
}

TEST(CanvasPenMode, FillRectIgnoresThePenMode) {
    Board board(4, 4);
    board.C.Pen()->SetMode(TPenMode::pmXor);
    board.C.Brush()->SetColor(clRed);
    // Filled twice on purpose. If the fill followed xor, white would become aqua and then white
    // again; a plain fill gives red however often it is repeated.
    board.C.FillRect(Rect(0, 0, 4, 4));
    board.C.FillRect(Rect(0, 0, 4, 4));
    ExpectFilled(board.Bitmap, Rect(0, 0, 4, 4), clRed);
}

// ---- very wide pens -----------------------------------------------------------------------

// Each shape drawn with a wide pen in xor mode over a patterned board: a pen
// comfortably wider than needed to cover the board inverts every pixel
// once, at every width from there up to the widest pen there is. (Near the
// first covering width, parity moves the disc's centre by half a pixel.)
TEST(CanvasWidePen, APenThatCoversTheClipPaintsItOnceAtAnyWidth) {
    const std::vector<std::pair<const char*, std::function<void(TCanvas&)>>> shapes{
        {"LineTo", [](TCanvas& c) { c.MoveTo(3, 4); c.LineTo(20, 9); }},
        {"Polyline", [](TCanvas& c) { c.Polyline(std::vector<TPoint>{{2, 2}, {20, 3}, {9, 12}}); }},
        {"Polygon", [](TCanvas& c) { c.Polygon(std::vector<TPoint>{{2, 2}, {20, 3}, {9, 12}}); }},
        {"Rectangle", [](TCanvas& c) { c.Rectangle(4, 3, 18, 12); }},
        {"Ellipse", [](TCanvas& c) { c.Ellipse(4, 3, 18, 12); }},
        {"RoundRect", [](TCanvas& c) { c.RoundRect(4, 3, 18, 12, 6, 5); }},
        {"inside frame", [](TCanvas& c) {
             // This style keeps the ink within the box, so the box has to hold the whole board for
             // the pen to be able to cover it.
             c.Pen()->SetStyle(TPenStyle::psInsideFrame);
             c.Ellipse(-40, -40, 60, 60);
         }},
    };
    constexpr int kW = 24, kH = 16;
    const auto pattern = [](int X, int Y) { return static_cast<std::uint32_t>((X * 7 + Y * 13) % 256); };
    // Returns raw pixel values rather than a picture, since the patterned values are not colours
    // of the legend. The brush stays solid yellow, so a fill that also reached pixels under the
    // pen would alter them and show up.
    const auto drawn = [&](const std::function<void(TCanvas&)>& Shape, int Width) {
        Board board(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) board.Bitmap.ScanLine(y)[x] = pattern(x, y);
        board.C.Pen()->SetMode(TPenMode::pmXor);
        // White has all 24 bits set, so in xor mode one pass inverts a pixel and a second pass
        // restores it.
        board.C.Pen()->SetColor(clWhite);
        board.C.Pen()->SetWidth(Width);
        Shape(board.C);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kH; ++y) pixels.insert(pixels.end(), board.Bitmap.ScanLine(y), board.Bitmap.ScanLine(y) + kW);
        return pixels;
    };
    std::vector<std::uint32_t> everyPixelOnce;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) everyPixelOnce.push_back(pattern(x, y) ^ 0xFFFFFFu);
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        // Looks for the smallest width that covers the board instead of fixing a number for each
        // shape. The bound of 200 ends the search when a shape never covers it, and the ASSERT
        // then fails.
        int covering = 2;
        while (covering < 200 && drawn(shape, covering) != everyPixelOnce) ++covering;
        ASSERT_LT(covering, 200);
        // Starts at twice the covering width to stay clear of the half-pixel effects near it, and
        // tries a hundred widths in a row, odd and even alike.
        for (int width = 2 * covering; width < 2 * covering + 100; ++width)
            ASSERT_EQ(drawn(shape, width), everyPixelOnce) << "width " << width;
        for (const int width : {1000, 1 << 20, INT32_MAX}) EXPECT_EQ(drawn(shape, width), everyPixelOnce) << "width " << width;
    }
}

// A pen far wider than the board, on a path far away, costs only the rows
// it paints: it reaches in exactly as far as its band does, or not at all.
TEST(CanvasWidePen, AHugePenFarAwayPaintsOnlyWhereItReaches) {
    constexpr int kHalf = 1 << 29;  // the widest pen is 2^30
    const auto drawn = [](int Y) {
        return Drawn(12, 12, [Y](TCanvas& c) {
            c.Pen()->SetWidth(INT32_MAX);
            // The line runs a thousand million pixels to either side, further than the pen's half
            // width, so its round ends stay away from the board and the band's edge is straight
            // there.
            c.MoveTo(-1000000000, Y);
            c.LineTo(1000000000, Y);
        });
    };
    // The band ends 2^29 - 1 below the line, at about -463 million, so it does not come near row
    // 0.
    EXPECT_EQ(drawn(-1000000000), Drawn(12, 12, [](TCanvas&) {}));
    // A ring round the board that the pen's edge stops short of, all along.
    EXPECT_EQ(Drawn(12, 12,
                    [](TCanvas& c) {
                        c.Pen()->SetWidth(INT32_MAX);
                        // Without the clear brush the inside of the ring would be filled and the
                        // board, lying at its centre, would not stay blank. The ink starts
                        // 600000000 - 2^29, about 63 million pixels, from the centre.
                        c.Brush()->SetStyle(TBrushStyle::bsClear);
                        c.Ellipse(-600000000, -600000000, 600000000, 600000000);
                    }),
              Drawn(12, 12, [](TCanvas&) {}));
    // The band spans Y - 2^29 .. Y + 2^29 - 1: rows 0 to 7 when Y = 8 - 2^29.
    std::string expected;
    for (int y = 0; y < 12; ++y) expected += std::string(12, y < 8 ? '#' : '.') + "\n";
    EXPECT_EQ(drawn(8 - kHalf), expected);
}

// A pen that covers a tall board only from the far end of a curve whose
// nearer rows it merely reaches fills the board, each pixel once.
TEST(CanvasWidePen, AHugePenCoveringTheBoardFromAPointOfTheCurveFillsIt) {
    constexpr int kW = 24, kH = 10000;
    const std::string drawn = Drawn(kW, kH, [](TCanvas& c) {
        // On a white board one pass of white in xor mode gives black, '#'. Two passes give white
        // again, and a fill with the yellow brush would give another colour, so solid '#' shows
        // one pass of the pen and no fill.
        c.Pen()->SetMode(TPenMode::pmXor);
        c.Pen()->SetColor(clWhite);
        c.Pen()->SetWidth(2147483600);
        c.Ellipse(-560000000, -5600000, 2147483600, 600000000);
    });
    std::string expected;
    for (int y = 0; y < kH; ++y) expected += std::string(kW, '#') + "\n";
    EXPECT_EQ(drawn, expected);
}

// A board tall enough that a wide disc's rows are searched for where its
// edge crosses the board, and counted where they span it, paints what the
// same ring paints on short strips of it, whose rows are added one by one:
// a ring whose pen's inner edge crosses the board, and one whose outer
// edge runs down it.
TEST(CanvasWidePen, AWideRingOnATallBoardPaintsWhatItPaintsOnShortStrips) {
    // kStrip must divide kH: the strips are put together end to end, here ten of 40 rows, to equal
    // the tall picture.
    constexpr int kW = 24, kH = 400, kStrip = 40, kPen = 20000, kHalf = kPen / 2;
    const struct {
        const char* Name;
        // The first ring's inner edge is a circle of radius 150 round the middle of the board, so
        // about the top and bottom 50 rows are inked. The second ring's centre is at x = -19958
        // and its outer edge 19980 further on, near column 22.
        int CentreX, Radius;
    } rings[] = {{"inner edge", kW / 2, kHalf + 150}, {"outer edge", kW / 2 - 2 * kHalf + 30, kHalf - 20}};
    for (const auto& ring : rings) {
        SCOPED_TRACE(ring.Name);
        const auto drawn = [&](int Height, int Top) {
            return Drawn(kW, Height, [&](TCanvas& c) {
                c.Pen()->SetMode(TPenMode::pmXor);
                c.Pen()->SetColor(clWhite);
                c.Pen()->SetWidth(kPen);
                c.Brush()->SetStyle(TBrushStyle::bsClear);
                // Moves the ring up by Top, so a strip of 40 rows shows what rows Top to Top + 39
                // of the tall board show.
                const int y = kH / 2 - Top;
                c.Ellipse(ring.CentreX - ring.Radius, y - ring.Radius, ring.CentreX + ring.Radius, y + ring.Radius);
            });
        };
        std::string strips;
        for (int top = 0; top < kH; top += kStrip) strips += drawn(kStrip, top);
        const std::string tall = drawn(kH, 0);
        EXPECT_EQ(tall, strips);
        // The ring must leave both ink and gaps on the board; two blank or two full pictures would
        // be equal without testing the edge.
        EXPECT_NE(tall.find('#'), std::string::npos);
        EXPECT_NE(tall.find('.'), std::string::npos);
    }
}

// ---- copying ------------------------------------------------------------------------------

TBitmap& Stripes(TBitmap& Bitmap, int W, int H) {
    // Gives each pixel a colour that tells its column and row, so a copied pixel shows where it
    // came from. Width and height must stay at 26 or less, since x * 10 and y * 10 have to fit a
    // colour byte.
    Bitmap.SetSize(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) Bitmap.Canvas()->SetPixels(x, y, RGB(x * 10, y * 10, 7));
    return Bitmap;
}

TEST(CanvasCopyRect, EnlargingSamplesNearestPixelCentres) {
    TBitmap source;
    Stripes(source, 14, 14);
    Board board(24, 24);
    board.C.CopyRect(Rect(2, 3, 22, 23), source.Canvas(), Rect(0, 0, 14, 14));
    for (int d = 0; d < 20; ++d) {
        // The centre of destination pixel d lies at d + 1/2, which scales to (2d + 1) * 14 / 40 in
        // the source. For d = 0, 1, 2, 3 that gives 0, 1, 1, 2, so some source pixels appear
        // twice.
        const int s = (2 * d + 1) * 14 / 40;
        ExpectPixel(board.Bitmap, 2 + d, 3 + d, RGB(s * 10, s * 10, 7));
    }
    // The pixels just left of and just right of the target area must stay as they were.
    ExpectPixel(board.Bitmap, 1, 3, clWhite);
    ExpectPixel(board.Bitmap, 22, 22, clWhite);
}

TEST(CanvasCopyRect, ShrinkingKeepsOneSourcePixelPerDestinationPixel) {
    TBitmap source;
    Stripes(source, 20, 1);
    Board board(10, 1);
    board.C.CopyRect(Rect(0, 0, 10, 1), source.Canvas(), Rect(0, 0, 20, 1));
    // Destination d takes source column 2d + 1: 1 for d = 0 and 19 for d = 9. The columns between
    // are dropped and not blended in.
    for (int d = 0; d < 10; ++d) ExpectPixel(board.Bitmap, d, 0, RGB((2 * d + 1) * 10, 0, 7));
}

// A reversed rectangle runs from its first corner backwards: Left = 4,
// Right = 0 covers x = 4 down to 1.
TEST(CanvasCopyRect, OppositeDirectionsMirror) {
    TBitmap source;
    Stripes(source, 4, 1);
    Board board(5, 1);
    board.C.CopyRect(Rect(4, 0, 0, 1), source.Canvas(), Rect(0, 0, 4, 1));
    ExpectPixel(board.Bitmap, 0, 0, clWhite);
    // x = 4 shows source column 0 and x = 1 shows column 3, while x = 0, the excluded end, stays
    // white.
    for (int x = 1; x < 5; ++x) ExpectPixel(board.Bitmap, x, 0, RGB((4 - x) * 10, 0, 7));
}

TEST(CanvasCopyRect, CopyModesCombineSourceAndDestination) {
    const std::uint32_t s = 0x0033F0A5, d = 0x00CC55AA, m = 0xFFFFFF;
    const std::vector<std::pair<TCopyMode, std::uint32_t>> cases{
        {TCopyMode::cmSrcCopy, s},    {TCopyMode::cmSrcInvert, s ^ d},      {TCopyMode::cmSrcAnd, s & d},
        {TCopyMode::cmSrcPaint, s | d}, {TCopyMode::cmNotSrcCopy, ~s & m}, {TCopyMode::cmBlackness, 0},
        {TCopyMode::cmWhiteness, m}};
    for (const auto& [mode, expected] : cases) {
        TBitmap source;
        source.SetSize(2, 2);
        // Only pixel (1, 1) gets a chosen value on either side, and only that one is read back.
        // The copy mode belongs to the destination canvas.
        source.Canvas()->SetPixels(1, 1, PixelToColor(s));
        Board board(3, 3);
        board.C.SetPixels(1, 1, PixelToColor(d));
        board.C.SetCopyMode(mode);
        board.C.CopyRect(Rect(0, 0, 2, 2), source.Canvas(), Rect(0, 0, 2, 2));
        EXPECT_EQ(ColorToPixel(board.C.Pixels(1, 1)), expected) << static_cast<int>(mode);
    }
}

TEST(CanvasCopyRect, OverlappingCopyWithinOneCanvasReadsTheOriginal) {
    TBitmap bitmap;
    Stripes(bitmap, 8, 1);
    // The target lies two pixels right of the source within the same row. A plain copy from left
    // to right would reach x = 4 after its source, x = 2, had been overwritten, and would repeat
    // the first two colours.
    bitmap.Canvas()->CopyRect(Rect(2, 0, 8, 1), bitmap.Canvas(), Rect(0, 0, 6, 1));
    for (int x = 2; x < 8; ++x) ExpectPixel(bitmap, x, 0, RGB((x - 2) * 10, 0, 7));
}

TEST(CanvasDraw, CopiesUnscaledAndClipsAtNegativeOffsets) {
    TBitmap picture;
    Stripes(picture, 6, 5);
    Board board(8, 8);
    // Of the 6 x 5 picture the first two columns and three rows fall off the board, so (0, 0)
    // shows source pixel (2, 3) and only a 4 x 2 corner is left.
    board.C.Draw(-2, -3, &picture);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) ExpectPixel(board.Bitmap, x, y, RGB((x + 2) * 10, (y + 3) * 10, 7));
    ExpectFilled(board.Bitmap, Rect(4, 0, 8, 8), clWhite);
    ExpectFilled(board.Bitmap, Rect(0, 2, 8, 8), clWhite);
    board.C.Draw(5, 6, &picture);
    ExpectPixel(board.Bitmap, 7, 7, RGB(20, 10, 7));
    // A null picture is accepted as nothing to draw; the test asks only that the call returns.
    board.C.Draw(0, 0, nullptr);
}

// Rows of every width up to past the longest copied in groups, placed and
// clipped at either side: each pixel of the picture lands once, where it
// belongs, and nothing beside it changes.
TEST(CanvasDraw, RowsOfEveryWidthLandWhole) {
    constexpr int kBoard = 80;
    // The offsets are flush, inside, two pixels off the left edge and one pixel off the right
    // edge. At width 1 the last two put the picture wholly outside, and the board must stay white.
    for (int width = 1; width <= 70; ++width)
        for (const int left : {0, 3, -2, kBoard - width + 1}) {
            SCOPED_TRACE(::testing::Message() << "width " << width << " at " << left);
            TBitmap picture;
            picture.SetSize(width, 2);
            // Neighbours in a row differ by 3 and the two rows by 1, so a pixel landing one place
            // off is noticed. The values stay far below 0xFFFFFF, the white of the board.
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < width; ++x) picture.ScanLine(y)[x] = static_cast<std::uint32_t>(x * 3 + y + 1);
            Board board(kBoard, 4);
            board.C.Draw(left, 1, &picture);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < kBoard; ++x) {
                    const bool inside = y >= 1 && y < 3 && x >= left && x < left + width;
                    // The picture starts on board row 1, so its row is y - 1, and the + 1 in its
                    // pixel values turns that back into y.
                    const std::uint32_t expected = inside ? static_cast<std::uint32_t>((x - left) * 3 + y) : 0xFFFFFF;
                    ASSERT_EQ(board.Bitmap.ScanLine(y)[x], expected) << "at " << x << ", " << y;
                }
        }
}

// ---- binding and clipping -------------------------------------------------------------

TEST(CanvasBinding, OriginAndClipPlaceAndBoundEveryOperation) {
    Board form(12, 10);
    TCanvas control;
    // The origin says where the canvas's (0, 0) lies on the surface, and the clip is given in
    // surface coordinates. ClipRect answers in canvas coordinates, so 3 to 9 less the origin's 3
    // becomes 0 to 6.
    control.Bind(form.Bitmap.Surface(), Point(3, 2), Rect(3, 2, 9, 7));
    EXPECT_EQ(control.ClipRect(), Rect(0, 0, 6, 5));
    control.Brush()->SetColor(clRed);
    // The box reaches far beyond the clip on each side, so its outline is cut away and only the
    // fill shows.
    control.Rectangle(-5, -5, 50, 50);
    control.MoveTo(-3, 1);
    control.LineTo(40, 1);
    // (8, 8) is outside the 6 x 5 clip, so the pixel is dropped.
    control.SetPixels(8, 8, clBlack);
    EXPECT_EQ(form.Picture(), Rows({"............",
                                    "............",
                                    "...rrrrrr...",
                                    "...######...",
                                    "...rrrrrr...",
                                    "...rrrrrr...",
                                    "...rrrrrr...",
                                    "............",
                                    "............",
                                    "............"}));
    EXPECT_EQ(control.Pixels(0, 0), clRed);
    // This point lies on the surface and holds a white pixel, but it is outside the clip. Reading
    // is bounded like drawing and gives clNone.
    EXPECT_EQ(control.Pixels(6, 0), clNone);
    EXPECT_EQ(control.Pixels(-1, 0), clNone);
}

TEST(CanvasBinding, ClipBeyondTheSurfaceIsCutToIt) {
    Board form(4, 4);
    TCanvas canvas;
    // With the origin at (-2, -2), surface pixel (0, 0) is canvas point (2, 2). The clip is cut to
    // the 4 x 4 surface first, which gives 2 to 6 in canvas coordinates.
    canvas.Bind(form.Bitmap.Surface(), Point(-2, -2), Rect(-10, -10, 100, 100));
    EXPECT_EQ(canvas.ClipRect(), Rect(2, 2, 6, 6));
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(Rect(0, 0, 100, 100));
    ExpectFilled(form.Bitmap, Rect(0, 0, 4, 4), clRed);
}

TEST(CanvasBinding, UnboundCanvasDrawsNothingAndReadsNone) {
    TCanvas canvas;
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 0, 0));
    canvas.Rectangle(0, 0, 10, 10);
    canvas.LineTo(5, 5);
    canvas.SetPixels(0, 0, clRed);
    // The pen position is kept although there is nothing to draw on.
    EXPECT_EQ(canvas.PenPos(), Point(5, 5));
    EXPECT_EQ(canvas.Pixels(0, 0), clNone);
}

TEST(CanvasClipping, HugeCoordinatesAreClippedWithoutOverflow) {
    // From -big to big is 2^31, one more than a 32-bit int can hold, so a line between them tests
    // the arithmetic on differences as well as on coordinates.
    constexpr int big = 1 << 30;
    Board board(9, 9);
    TCanvas& c = board.C;
    c.MoveTo(-big, 3);
    c.LineTo(big, 3);
    c.MoveTo(-big, -big);
    c.LineTo(big, big);
    // This line runs along x + y = -1 and so misses the board, where both coordinates are at least
    // 0. It has only to end properly.
    c.MoveTo(INT32_MIN, INT32_MAX);
    c.LineTo(INT32_MAX, INT32_MIN);
    for (int x = 0; x < 9; ++x) {
        ExpectPixel(board.Bitmap, x, 3, clBlack);
        ExpectPixel(board.Bitmap, x, x, clBlack);
    }
    Board shapes(9, 9);
    shapes.C.Rectangle(-big, -big, big, big);
    ExpectFilled(shapes.Bitmap, Rect(0, 0, 9, 9), clYellow);
    // Wide outlines far outside the board: neither shape may leave ink on it, and the fill must
    // still cover it.
    shapes.C.Pen()->SetWidth(3);
    shapes.C.Pen()->SetStyle(TPenStyle::psDot);
    shapes.C.Ellipse(-big, -big, big, big);
    shapes.C.RoundRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, big, big);
    ExpectFilled(shapes.Bitmap, Rect(0, 0, 9, 9), clYellow);
    shapes.C.Pen()->SetWidth(1);
    shapes.C.Ellipse(INT32_MIN, -big, INT32_MAX, big);
    shapes.C.RoundRect(-big, -big, big, 4, big, big);
    shapes.C.Pen()->SetStyle(TPenStyle::psSolid);
    // A box one row high has no inside, so the solid pen shows across the board on row 4.
    shapes.C.Ellipse(-big, 4, big, 5);
    ExpectFilled(shapes.Bitmap, Rect(0, 4, 9, 5), clBlack);
    const std::array<TPoint, 3> triangle{{{-big, -big}, {big, 0}, {-big, big}}};
    shapes.C.Polygon(triangle);
    // Row 4 was black until now, so yellow here proves that the triangle's fill reached the board.
    ExpectPixel(shapes.Bitmap, 4, 4, clYellow);
}

// ---- text ---------------------------------------------------------------------------------

TEST(CanvasText, SolidBrushFillsTheTextCellClearBrushLeavesIt) {
    Board board(80, 30);
    board.C.Font()->SetSize(8);
    const TSize cell = board.C.TextExtent("Mg");
    EXPECT_EQ(board.C.TextWidth("Mg"), cell.cx);
    EXPECT_EQ(board.C.TextHeight("Mg"), cell.cy);
    ASSERT_GT(cell.cx, 0);
    ASSERT_GT(cell.cy, 0);
    board.C.Brush()->SetColor(clRed);
    board.C.TextOut(3, 4, "Mg");
    // The brush fills the whole cell before the letters are seen on it: the first and last pixel
    // of the cell are red, and the pixels just past its right and bottom edges stay white.
    ExpectPixel(board.Bitmap, 3, 4, clRed);
    ExpectPixel(board.Bitmap, 3 + cell.cx - 1, 4 + cell.cy - 1, clRed);
    ExpectPixel(board.Bitmap, 3 + cell.cx, 4, clWhite);
    ExpectPixel(board.Bitmap, 3, 4 + cell.cy, clWhite);
    // How many pixels turn black depends on the font, so the test asks for no more than a few.
    int ink = 0;
    for (int y = 4; y < 4 + cell.cy; ++y)
        for (int x = 3; x < 3 + cell.cx; ++x) ink += board.C.Pixels(x, y) == clBlack;
    EXPECT_GT(ink, 4);

    board.C.Brush()->SetStyle(TBrushStyle::bsClear);
    board.C.TextOut(40, 4, "Mg");
    ExpectPixel(board.Bitmap, 40, 4, clWhite);
    // The pen ends at the right edge of the cell and keeps the top of the text as its y, not the
    // bottom.
    EXPECT_EQ(board.C.PenPos(), Point(40 + cell.cx, 4));
}

// Only what the clip shows is laid out: a text of 50 MB shows its ends as
// a short text does, and the pen still moves by its whole width.
TEST(CanvasText, AHugeTextShowsWhatTheClipHoldsAndMovesThePenByItsWidth) {
    const std::string huge = "Wide " + std::string(50'000'000, 'x') + " end";
    // Twenty characters from either end stand in for the long text. They have to be wide enough to
    // fill the board, or the comparison would show a gap where the long text goes on.
    const std::string head = huge.substr(0, 20), tail = huge.substr(huge.size() - 20);
    Board shown(60, 16), expected(60, 16);
    for (Board* board : {&shown, &expected}) {
        board->C.Font()->SetName("Courier New");  // one advance for all: shifted texts line up
        board->C.Brush()->SetStyle(TBrushStyle::bsClear);
    }
    const int width = shown.C.TextWidth(huge);
    // The text has 50,000,009 characters, so the product fits an int only while one character is
    // at most 42 pixels wide.
    EXPECT_EQ(width, static_cast<int>(huge.size()) * shown.C.TextWidth("x"));
    shown.C.TextOut(2, 1, huge);
    EXPECT_EQ(shown.C.PenPos(), Point(2 + width, 1));
    expected.C.TextOut(2, 1, head);
    EXPECT_TRUE(SamePixels(shown.Bitmap, expected.Bitmap));

    // Its end at the right edge.
    shown.C.TextOut(58 - width, 1, huge);
    // The tail alone is placed to end at the same x = 58 as the long text. Both boards still hold
    // the first text, since the clear brush does not wipe it, so the two layers must match
    // together.
    expected.C.TextOut(58 - expected.C.TextWidth(tail), 1, tail);
    EXPECT_TRUE(SamePixels(shown.Bitmap, expected.Bitmap));
}

TEST(CanvasText, ThePenStopsAtTheLastCoordinate) {
    Board board(10, 10);
    board.C.TextOut(INT_MAX - 3, 2, "Mg");
    // Adding the text's width would pass INT_MAX, so the position stops there instead of wrapping
    // round to a negative number.
    EXPECT_EQ(board.C.PenPos(), Point(INT_MAX, 2));
    ExpectFilled(board.Bitmap, Rect(0, 0, 10, 10), clWhite);
    // With 1000 pixels of room the same text must move the pen by its true width, so the stop
    // applies only when it is needed.
    board.C.TextOut(INT_MAX - 1000, 2, "Mg");
    EXPECT_EQ(board.C.PenPos(), Point(INT_MAX - 1000 + board.C.TextWidth("Mg"), 2));
}

// ---- bitmaps ---------------------------------------------------------------------------------

TEST(Bitmap, ResizingKeepsTheOverlapAndWhitensNewPixels) {
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    bitmap.SetSize(3, 2);
    ExpectFilled(bitmap, Rect(0, 0, 3, 2), clWhite);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(Rect(0, 0, 3, 2));
    // Width and height are changed one after the other, so the red part has to survive two resizes
    // in a row.
    bitmap.SetWidth(5);
    bitmap.SetHeight(4);
    ExpectFilled(bitmap, Rect(0, 0, 3, 2), clRed);
    ExpectFilled(bitmap, Rect(3, 0, 5, 4), clWhite);
    ExpectFilled(bitmap, Rect(0, 2, 5, 4), clWhite);
    // The canvas follows the new plane.
    bitmap.Canvas()->FillRect(Rect(0, 0, 5, 4));
    // The brush was set to red before the resizes, so this also shows that the canvas keeps its
    // tools when its bitmap changes size.
    ExpectFilled(bitmap, Rect(0, 0, 5, 4), clRed);
    bitmap.SetSize(2, 1);
    EXPECT_EQ(bitmap.Canvas()->ClipRect(), Rect(0, 0, 2, 1));
    ExpectFilled(bitmap, Rect(0, 0, 2, 1), clRed);
}

TEST(Bitmap, ASizeBeyondTheLimitsIsRefusedAndTheBitmapKept) {
    TBitmap bitmap;
    bitmap.SetSize(kMaxBitmapSide, 2);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(Rect(0, 0, 4, 2));
    const struct {
        // One side too long, the other too long, an area one row too large (8192 x 4096 is exactly
        // 33554432), and two sides whose product does not fit 32 bits.
        int Width, Height;
    } refused[] = {{kMaxBitmapSide + 1, 1}, {1, kMaxBitmapSide + 1}, {8192, 4097}, {INT32_MAX, INT32_MAX}};
    for (const auto& size : refused) {
        EXPECT_THROW(bitmap.SetSize(size.Width, size.Height), EOutOfResources) << size.Width << " x " << size.Height;
        // A refused size must leave the old width, height and pixels in place, so the check runs
        // after each refusal.
        EXPECT_EQ(bitmap.Width(), kMaxBitmapSide);
        EXPECT_EQ(bitmap.Height(), 2);
        ExpectFilled(bitmap, Rect(0, 0, 4, 2), clRed);
    }
    try {
        bitmap.SetWidth(INT32_MAX);
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), "bitmap: 2147483647 x 2 pixels is more than a picture can hold (32767 a side, "
                               "33554432 in all)");
    }
    bitmap.SetSize(8192, 4096);  // the whole area allowed
    EXPECT_EQ(bitmap.Height(), 4096);
    // Sizes that follow content are cut to fit instead.
    EXPECT_EQ(FitToBitmapLimits(100, 20), (TSize{100, 20}));
    EXPECT_EQ(FitToBitmapLimits(INT64_MAX, 13), (TSize{kMaxBitmapSide, 13}));
    EXPECT_EQ(FitToBitmapLimits(40, 1000000), (TSize{40, kMaxBitmapSide}));
    // The width is cut first, to 32767, and the height then gets what the area leaves: 33554432 /
    // 32767 is 1024 and a fraction.
    EXPECT_EQ(FitToBitmapLimits(1000000, 1000000), (TSize{kMaxBitmapSide, 1024}));
    // Negative sizes become 0 and are not refused.
    EXPECT_EQ(FitToBitmapLimits(-5, -5), (TSize{0, 0}));
}

// However many large pictures are held, all of them together stay within
// the limit: the picture that would pass it is refused when it would take
// its pixels, and works again once others are gone.
TEST(Bitmap, AllBitmapsTogetherHoldNoMoreThanTheLimit) {
    constexpr int kW = 8192, kH = 4096;
    // The loop below counts on whole pictures filling the limit exactly. Otherwise the rest could
    // be large enough to hold one more.
    static_assert(kMaxPixelsInAll % (std::int64_t{kW} * kH) == 0);
    TBitmap small, grown;
    // These two hold eight pixels between them. Without them the last large picture would fit the
    // limit exactly and nothing would be refused.
    for (TBitmap* b : {&small, &grown}) {
        b->SetSize(2, 2);
        b->Canvas();  // takes its pixels
    }
    std::vector<std::unique_ptr<TBitmap>> held;
    // Stops one picture short of the limit, so that the next large one is the one that goes over.
    for (std::int64_t i = 0; i < kMaxPixelsInAll / (std::int64_t{kW} * kH) - 1; ++i) {
        held.push_back(std::make_unique<TBitmap>());
        held.back()->SetSize(kW, kH);
        held.back()->Canvas();
    }
    TBitmap last;
    last.SetSize(kW, kH);  // sized only: holds nothing yet
    EXPECT_THROW(last.Canvas(), EOutOfResources);
    // Growing a picture that already holds pixels is refused at once, and it keeps its old size.
    EXPECT_THROW(grown.SetSize(kW, kH), EOutOfResources);
    EXPECT_EQ(grown.Width(), 2);
    // Giving up one large picture makes room, and the same bitmap that was refused can now take
    // its pixels without being sized again.
    held.pop_back();
    last.Canvas()->Brush()->SetColor(clRed);
    last.Canvas()->FillRect(Rect(0, 0, 1, 1));
    ExpectPixel(last, 0, 0, clRed);
}

// A picture sized but not yet drawn on holds no pixels; every way in sees
// it white and at its size, and a canvas taken earlier follows it.
TEST(Bitmap, APictureSizedButNotDrawnOnReadsWhiteEverywhere) {
    TBitmap held;
    // Taken while the bitmap has no size. The same pointer is used after the resize and after
    // Assign, so it must stay valid through both.
    TCanvas* canvas = held.Canvas();
    held.SetSize(4, 3);
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(Rect(0, 0, 4, 3));
    ExpectFilled(held, Rect(0, 0, 4, 3), clRed);

    TBitmap fresh;
    fresh.SetSize(9, 9);
    fresh.SetSize(3, 2);
    // The board is blue so that the white of the undrawn picture can be told from a board where
    // nothing was copied.
    Board board(5, 4);
    board.C.Brush()->SetColor(clBlue);
    board.C.FillRect(Rect(0, 0, 5, 4));
    board.C.Draw(1, 1, &fresh);
    ExpectFilled(board.Bitmap, Rect(1, 1, 4, 3), clWhite);
    ExpectPixel(board.Bitmap, 0, 0, clBlue);

    // Assigning a picture that was never drawn on must replace the red pixels with white ones, not
    // just change the size.
    held.Assign(&fresh);
    EXPECT_EQ(canvas->ClipRect(), Rect(0, 0, 3, 2));
    ExpectFilled(held, Rect(0, 0, 3, 2), clWhite);
    TBitmap rows;
    rows.SetSize(2, 3);
    EXPECT_EQ(rows.ScanLine(2)[1], 0xFFFFFFu);
}

TEST(Bitmap, EmptyBitmapDrawsNothingAndCopiesNothing) {
    TBitmap empty;
    empty.SetSize(0, 0);
    TCanvas& c = *empty.Canvas();
    c.Rectangle(0, 0, 10, 10);
    c.Ellipse(0, 0, 10, 10);
    c.LineTo(10, 10);
    c.TextOut(0, 0, "x");
    EXPECT_EQ(c.Pixels(0, 0), clNone);
    Board board(3, 3);
    board.C.Draw(0, 0, &empty);
    // First an empty source area, then one that reaches outside the empty source. Neither may
    // change the board.
    board.C.CopyRect(Rect(0, 0, 3, 3), &c, Rect(0, 0, 0, 0));
    board.C.CopyRect(Rect(0, 0, 3, 3), &c, Rect(0, 0, 2, 2));
    empty.Canvas()->Draw(0, 0, &board.Bitmap);
    ExpectFilled(board.Bitmap, Rect(0, 0, 3, 3), clWhite);
    // Drawing on an empty bitmap is quietly ignored, but there is no row to hand out, so asking
    // for one throws.
    EXPECT_THROW(empty.ScanLine(0), EInvalidGraphic);
}

TEST(Bitmap, AssignCopiesSizeAndPixels) {
    TBitmap source, copy;
    Stripes(source, 4, 3);
    copy.Assign(&source);
    ASSERT_EQ(copy.Width(), 4);
    ASSERT_EQ(copy.Height(), 3);
    for (int x = 0; x < 4; ++x) ExpectPixel(copy, x, 2, RGB(x * 10, 20, 7));
    // Changing the copy must not show in the source, so the two cannot share pixels once one of
    // them is drawn on.
    copy.Canvas()->SetPixels(0, 0, clRed);
    ExpectPixel(source, 0, 0, RGB(0, 0, 7));
    TPen pen;
    EXPECT_THROW(copy.Assign(&pen), EConvertError);
    // Assigning null empties the bitmap, while assigning an object of another kind throws.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Width(), 0);
}

}  // namespace
