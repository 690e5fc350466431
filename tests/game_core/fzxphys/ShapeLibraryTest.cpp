/*
 * Feeds small SVG drawings to the two readers that fill an Fzx and checks what they leave there.
 * CustomShapeIniter puts the shapes of a drawing into multshaper under "#" and its name;
 * CompoundProtosIniter puts bodies and the joints between them into compoundprotos under "$" and
 * its name. Most tests wrap a few elements with Svg and hand the text to the reader directly. The
 * folder test writes its files first, because the CustomShapeIniter constructor does the reading
 * there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game_core/fzxphys/CompoundProtosIniter.h"
#include "game_core/fzxphys/CustomShapeIniter.h"
#include "game_core/fzxphys/Fzx.h"
#include "platform/physics/ConvexDecomposition.h"
#include "support/UnitsFixture.h"

namespace {
// Leaves the root element open; Svg closes it after the children. Both namespace declarations and
// the style element go into each wrapped drawing, so the readers must get past them to reach the
// shapes.
const std::string SVG_HEAD =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"16\" height=\"16\">\n"
    "<style>.a { fill: red; }</style>\n";
std::string Svg(const std::string& children) { return SVG_HEAD + children + "\n</svg>\n"; }

struct AreaCentre {
  double area = 0;
  PhysVec centre;
  int pieces = 0;
};

// Weights each centroid by its area, so the result does not depend on how a drawing was cut into
// pieces. In the "two" case a square of 16 at x 2 and a disc of pi at x 10 give (32 + 10 pi) / (16
// + pi), about 3.31.
AreaCentre Measure(const PhysBody& b) {
  AreaCentre m;
  for (const auto& s : b.Shapes()) {
    double a = s->Area();
    PhysVec c = s->Centroid();
    m.area += a;
    m.centre = m.centre + c * a;
    ++m.pieces;
    if (s->Type() == ShapeType::POLYGON) {
      EXPECT_TRUE(ConvexDecomposition::IsConvex(s->Vertices()));
    }
  }
  // Until here the centre is a sum of centroid times area; with no area it stays at zero instead
  // of being divided by zero.
  if (m.area > 0) m.centre = m.centre * (1 / m.area);
  return m;
}

struct ShapeDrawings : UnitsFixture {
  bool ErrorLogged(const std::string& line) const {
    return Sys::disk->OpenStringFile(Sys::disk->folder_user + "errorlog.txt").find(line) != std::string::npos;
  }
};
using CompoundDrawings = ShapeDrawings;
}  // namespace

TEST_F(ShapeDrawings, EachElementOfTheSubsetGivesShapesOfItsAreaAndCentre) {
  struct Case {
    const char* name;
    std::string children;
    double area;
    PhysVec centre;
    // A lower bound only: the L must come out as at least two pieces, but the test does not fix
    // how it is cut.
    int min_pieces;
  } cases[] = {
      // The lower half of a 16-pixel cell, in the drawing's coordinates.
      {"half", "<rect class=\"a\" x=\"0\" y=\"8\" width=\"16\" height=\"8\"/>", 128, {8, 12}, 1},
      {"disc", "<circle cx=\"3\" cy=\"4\" r=\"2\"/>", M_PI * 4, {3, 4}, 1},
      // An L: not convex, so several convex pieces in one entry.
      {"ell", "<polygon points=\"0,0 16,0 16,8 8,8 8,16 0,16\"/>", 192, {20.0 / 3, 20.0 / 3}, 2},
      // Line breaks and tabs separate points like blanks; "and" and ",5" give no point.
      {"junk", "<Polygon points=\"4,5 and ,5\n\t6,0  6,6,9\"/>", 6, {16.0 / 3, 11.0 / 3}, 1},
      // No transform is read: the rectangle stays where its numbers put it.
      {"moved", "<g><rect x=\"50\" y=\"50\" width=\"4\" height=\"4\"/></g><rect transform=\"translate(100,0)\" "
                "x=\"0\" y=\"0\" width=\"2\" height=\"3\"/><path d=\"M 0,0 L 5,5\"/>",
       6, {1, 1.5}, 1},
      // Several children add up in document order.
      {"two", "<rect x=\"0\" y=\"0\" width=\"4\" height=\"4\"/><circle cx=\"10\" cy=\"2\" r=\"1\"/>", 16 + M_PI,
       {(16 * 2 + M_PI * 10) / (16 + M_PI), 2}, 2},
  };
  // All cases share this Fzx and reader, so each needs a name of its own to get its own entry.
  Fzx fzx;
  CustomShapeIniter reader(fzx);
  // The table stays null until there is a shape to store; the first CreateShape below makes it.
  ASSERT_EQ(fzx.multshaper, nullptr) << "no drawings in an empty application folder";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reader.CreateShape(Svg(c.children), c.name);
    ASSERT_TRUE(fzx.multshaper && fzx.multshaper->count(std::string("#") + c.name));
    AreaCentre m = Measure(*fzx.multshaper->at(std::string("#") + c.name));
    EXPECT_NEAR(m.area, c.area, 1e-9);
    EXPECT_NEAR(m.centre.x, c.centre.x, 1e-9);
    EXPECT_NEAR(m.centre.y, c.centre.y, 1e-9);
    EXPECT_GE(m.pieces, c.min_pieces);
  }
}

TEST_F(ShapeDrawings, TheFolderIsReadWithSubfoldersABrokenDrawingIsLoggedAndSkipped) {
  App("textures/svg_shape/basic/good.svg", Svg("<rect x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>"));
  App("textures/svg_shape/basic/deeper/nested/slope.SVG", Svg("<polygon points=\"0,0 8,8 0,8\"/>"));
  App("textures/svg_shape/basic/broken.svg", "<svg><rect x=\"0\"");
  App("textures/svg_shape/basic/bare.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
  // A valid drawing, so only its extension can keep it out, while slope.SVG above shows that the
  // case of the extension does not matter.
  App("textures/svg_shape/basic/notes.txt", Svg("<rect x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>"));
  Fzx fzx;
  // The temporary reader is gone after this line; the entries live on in the Fzx. Keys use the
  // bare file name, so the nested slope is found without its folders.
  CustomShapeIniter{fzx};
  ASSERT_TRUE(fzx.multshaper);
  EXPECT_EQ(fzx.multshaper->size(), 2u);
  EXPECT_TRUE(fzx.multshaper->count("#good"));
  EXPECT_TRUE(fzx.multshaper->count("#slope"));
  EXPECT_FALSE(fzx.multshaper->count("#broken"));
  EXPECT_FALSE(fzx.multshaper->count("#bare")) << "a root without children gives no entry";
  EXPECT_TRUE(ErrorLogged("Error in CustomShapeIniter. Cant read shape: broken"));
  EXPECT_NEAR(Measure(*fzx.multshaper->at("#slope")).area, 32, 1e-9);
}

TEST_F(ShapeDrawings, NamespaceDeclarationsGoPointsFollowTheirRules) {
  // The blank before a removed declaration goes with it, and an equals sign inside the quoted
  // value does not end the match early.
  EXPECT_EQ(CustomShapeIniter::StripNamespaces("<svg xmlns=\"a\" XMLNS:x=\"b=c\" id=\"k\"><g/></svg>"),
            "<svg id=\"k\"><g/></svg>");
  // The backspace character separates points like a blank. A point needs two numbers joined by a
  // comma: ",5", "x,1" and "10," give nothing, and the third number of "7,8,9" is dropped.
  auto pts = CustomShapeIniter::ReadPoints("1,2\b3.5,-4 ,5 x,1 7,8,9 10,");
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_EQ(pts[0], (PhysVec{1, 2}));
  EXPECT_EQ(pts[1], (PhysVec{3.5, -4}));
  EXPECT_EQ(pts[2], (PhysVec{7, 8}));
}

TEST_F(CompoundDrawings, BodiesArePinnedAtTheFollowingPathOrAtTheirOwnCentre) {
  Fzx fzx;
  CompoundProtosIniter reader(fzx);
  ASSERT_TRUE(fzx.compoundprotos);
  // The first element becomes the main body and each later one a part pinned to it. A path belongs
  // to the element just before it.
  reader.CreateCompound(Svg("<polygon points=\"0,0 40,0 40,30 0,30\"/>"
                            "<circle cx=\"12\" cy=\"22\" r=\"3\"/><path class=\"a\" d=\"M 10,20\"/>"
                            "<Polygon points=\"0,0 1,0 1,1\"/>"
                            "<circle cx=\"30\" cy=\"5\" r=\"2\"/>"
                            "<circle cx=\"6\" cy=\"6\" r=\"1\"/><path d=\"M 5,5 L 9,9\"/>"),
                        "cart");
  ASSERT_TRUE(fzx.compoundprotos->count("$cart"));
  const Compound& c = fzx.compoundprotos->at("$cart");
  ASSERT_EQ(c.bodies.size(), 4u) << "the capitalised element is no compound element";
  // One joint for each part, hence one fewer than the bodies.
  ASSERT_EQ(c.joints.size(), 3u);
  for (const auto& b : c.bodies) EXPECT_EQ(b->Kind(), BodyKind::DYNAMIC);
  EXPECT_EQ(c.bodies[1]->Position(), (PhysVec{12, 22}));
  // The body itself stands at the circle's centre, so the shape needs no offset. That is why the
  // pin at 10, 20 becomes -2, -2 for the part at 12, 22.
  EXPECT_EQ(c.bodies[1]->Shapes()[0]->Offset(), (PhysVec{}));
  struct Pin {
    PhysVec on_main, on_part;
  } want[] = {
      {{10, 20}, {-2, -2}},  // the path's point, in each body's own coordinates
      {{30, 5}, {0, 0}},     // no path: the circle's centre, as a point of the main body
      {{6, 6}, {0, 0}},      // a path with more than one move-to cannot be read
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.joints[i]->BodyA(), c.bodies[0]);
    EXPECT_EQ(c.joints[i]->BodyB(), c.bodies[i + 1]);
    EXPECT_NEAR(c.joints[i]->AnchorA().x, want[i].on_main.x, 1e-9);
    EXPECT_NEAR(c.joints[i]->AnchorA().y, want[i].on_main.y, 1e-9);
    EXPECT_NEAR(c.joints[i]->AnchorB().x, want[i].on_part.x, 1e-9);
    EXPECT_NEAR(c.joints[i]->AnchorB().y, want[i].on_part.y, 1e-9);
    // The parts are drawn on top of the main body, so colliding with it would work against the
    // joint.
    EXPECT_FALSE(c.joints[i]->CollideBodies());
  }
  // A readable drawing without compound elements still gets an entry, only an empty one; a drawing
  // that cannot be parsed gets none and is logged.
  reader.CreateCompound(Svg("<rect x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>"), "nobody");
  EXPECT_TRUE(fzx.compoundprotos->at("$nobody").bodies.empty());
  reader.CreateCompound("<svg><circle", "torn");
  EXPECT_FALSE(fzx.compoundprotos->count("$torn"));
  EXPECT_TRUE(ErrorLogged("Error in CompoundProtosIniter. Cant read compound: torn"));
}
