/*
 * Bakes small SVG snippets through Studio and checks the resulting layout tree: poses, visibility,
 * tracks, text and the pictures behind each entry. A snippet goes in as the body of A.svg, bakeOne
 * hands back its root layout, and colourAt samples an entry's picture in that entry's own
 * coordinates. Named elements turn up as children, while unnamed artwork is merged into pictures.
 * The last test works the other way round and expects one bake to fail with a whole list of
 * messages.
 */
#include "Studio.h"
#include "bake/Keys.h"

namespace bake {
namespace {

using BakedLayout = Studio;

// The knob splits the artwork in two. What comes before it lands in the root's picture, and what
// comes after it becomes a second child, so that it still covers the knob. The later square spans
// y 70 to 80 (30 + 2 * 20 onwards), hence clear in the root and red in children[1] at y 75.
TEST_F(BakedLayout, ArtworkIsFlattenedAroundPartsInDrawingOrder) {
    const auto root = bakeOne(R"svg(
        <rect width="10" height="10"/>
        <g transform="translate(20 30) scale(2)" fill="red">
          <rect width="5" height="5"/>
          <rect data-name="knob" transform="translate(5) rotate(18)" width="8" height="8" opacity=".5" style="display:none"/>
          <rect y="20" width="5" height="5"/>
        </g>)svg");
    EXPECT_EQ(root.name, "A");
    EXPECT_THAT(colourAt(root, {25, 35}), LooksLike(RED));
    EXPECT_EQ(colourAt(root, {25, 75}), CLEAR);
    ASSERT_EQ(root.children.size(), 2U);
    EXPECT_THAT(colourAt(root.children[1], {25, 75}), LooksLike(RED));

    const auto& knob = root.children[0];
    // The group's transform is folded into the part: 20 + 2 * 5 = 30 across and 30 down, with
    // scale 2 kept beside the part's own rotation.
    EXPECT_EQ(knob.pose.position, (Point{30, 30}));
    EXPECT_EQ(knob.pose.rotation, 18);
    EXPECT_EQ(knob.pose.scaleX, 2);
    EXPECT_EQ(knob.alpha, 0.5);
    EXPECT_FALSE(knob.visible);
    EXPECT_THAT(colourAt(knob, {4, 4}), LooksLike(RED));
    // The picture is 26 pixels wide: 8 units at 3 pixels each, and 2 more.
    EXPECT_EQ(Surface::fromWebp(baked.pictures.at(knob.picture->id)).width(), 8 * 3 + 2);
}

// An id is looked up in the file that mentions it. The lamp's #paint leads through props.svg to
// the blue stop in kit.svg, although the using file has a red #paint of its own.
TEST_F(BakedLayout, AUseBringsPartsAndClassAlongAndEqualPartsShareAPicture) {
    writeLibrary("kit.svg", R"svg(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>)svg");
    writeLibrary("deep/props.svg", R"svg(
        <linearGradient id="paint" href="../kit.svg#paint"/>
        <g id="lamp" data-class="Lamp"><circle data-name="lit" display="none" r="9" style="fill:url('#paint')"/></g>)svg");
    const auto root = bakeOne(R"svg(
        <linearGradient id="paint"><stop stop-color="red"/></linearGradient>
        <use data-name="a" href="deep/props.svg#lamp" x="7" y="9"/>
        <use data-name="b" href="deep/props.svg#lamp" transform="rotate(90)" x="7" display="none"/>)svg");
    const auto &a = root.children.at(0), &b = root.children.at(1);
    EXPECT_EQ(a.className, "Lamp");
    EXPECT_EQ(a.pose.position, (Point{7, 9}));
    // The x of a use applies inside its transform: (7, 0) turned by 90 degrees gives (0, 7).
    EXPECT_EQ(b.pose.position, (Point{0, 7}));
    EXPECT_TRUE(a.visible);
    EXPECT_FALSE(b.visible);
    // The display of the inner part and that of the use stay separate flags: a is shown while its
    // lit child is hidden.
    EXPECT_FALSE(a.children.at(0).visible);
    EXPECT_THAT(colourAt(a.children.at(0), {0, 0}), LooksLike(BLUE));
    // Both uses hold the same circle, so equal artwork is stored once even though the poses
    // differ.
    EXPECT_EQ(baked.pictures.size(), 1U);
}

// The clip ends at x 50 in the group, and the bar starts at 40, so in the bar's own coordinates
// the cut falls at 10: 8 is still red and 12 is clear.
TEST_F(BakedLayout, AGroupsClipCutsItsPartsWhereTheyStand) {
    const auto root = bakeOne(R"svg(
        <clipPath id="left"><rect width="50" height="100"/></clipPath>
        <g clip-path="url(#left)"><rect data-name="bar" transform="translate(40)" width="30" height="10" fill="red"/></g>)svg");
    EXPECT_THAT(colourAt(root.children.at(0), {8, 5}), LooksLike(RED));
    EXPECT_EQ(colourAt(root.children.at(0), {12, 5}), CLEAR);
}

// The used asset is reduced to a still of its first frame. The hidden part, the press area and the
// part that starts on frame 2 leave no mark, the keyed square stands at x 10, and the mask shape
// limits its target without being drawn itself.
TEST_F(BakedLayout, AWholeAssetIsUsedFlatAsItStarts) {
    writeAsset("Room.svg", R"svg(
        <rect width="500" height="40" fill="blue"/>
        <rect data-name="gone" display="none" width="10" height="10" fill="red"/>
        <rect data-name="area" data-area="" width="10" height="10"/>
        <rect data-frame="2" width="10" height="10" fill="red"/>
        <rect data-keys="1: x=10; 9: x=0" width="10" height="10" fill="red"/>
        <rect data-mask="spot" y="20" width="40" height="10" fill="red"/>
        <rect data-name="spot" x="20" width="10" height="40"/>)svg",
               "0 0 40 40");
    const auto root = bakeOne(R"svg(<use href="Room.svg"/>)svg");
    EXPECT_TRUE(root.children.empty());
    // These points lie left of the keyed square, outside the mask on the red strip, and on the
    // mask shape above the strip, so the blue ground shows.
    for (const Point point : {Point{5, 5}, {5, 25}, {25, 5}}) EXPECT_THAT(colourAt(root, point), LooksLike(BLUE));
    for (const Point point : {Point{15, 5}, {25, 25}}) EXPECT_THAT(colourAt(root, point), LooksLike(RED));
    // The ground is 500 wide, but the asset's view box cuts it at 40.
    EXPECT_EQ(colourAt(root, {60, 5}), CLEAR);
}

// Frame 11 is halfway between keys 1 and 21, and quadIn turns 0.5 into 0.25, so x is 10 and alpha
// 0.25 before the group's transform. With translate(5) scale(2) that x becomes 5 + 2 * 10 = 25.
TEST_F(BakedLayout, KeysAreWrittenInTheCoordinatesOfTheGroupAroundThem) {
    const std::pair<std::string, Point> cases[] = {{"translate(5 6)", {15, 6}},
                                                   {"translate(5) scale(2)", {25, 0}},
                                                   {"rotate(90)", {0, 10}},
                                                   {"scale(-1 1)", {-10, 0}}};
    for (const auto& [transform, expected] : cases) {
        const auto root = bakeOne("<g transform='" + transform + R"svg('>
            <rect width="4" height="4" data-frame="3-12" data-keys="1: x=0 alpha=0; 21: x=40 alpha=1 quadIn"/></g>)svg");
        const auto& mover = root.children.at(0);
        const Placement halfway = Placement{mover.pose}.at(11, mover.tracks);
        EXPECT_EQ(halfway.pose.position, expected) << transform;
        EXPECT_EQ(halfway.alpha, 0.25);
        // The length comes from the last key, 21, although the part itself is shown just from
        // frame 3 to 12.
        EXPECT_EQ(std::tuple(root.frames, mover.firstFrame, mover.lastFrame), std::tuple(21, 3, 12));
    }
}

// Fill and weight come from the group around the text. The short colour #f80 widens to ff8800, the
// middle anchor becomes an alignment of 0.5, and the entity is decoded to a plain ampersand.
TEST_F(BakedLayout, TextFieldsInheritTheirLook) {
    const auto root = bakeOne(R"svg(
        <g data-name="play" data-label="PlayButton 2" fill="#f80" font-weight="700">
          <text data-name="tb" data-box="60 20" font-size="14" text-anchor="middle" data-shadow="#010203">A &amp; B</text>
        </g>)svg");
    const auto& label = root.children.at(0);
    EXPECT_EQ(label.className, "LabelClip");
    EXPECT_EQ(label.label, "PlayButton 2");
    const auto text = label.children.at(0).text.value();
    EXPECT_EQ(std::tuple(text.width, text.size, text.bold, text.colour, text.shadow, text.alignX, text.text),
              std::tuple(60, 14, true, 0xff8800U, 0x010203U, 0.5, "A & B"));
    // Text is kept as data to be set later, so it bakes no picture.
    EXPECT_TRUE(baked.pictures.empty());
}

// Faults are gathered across files and thrown together, so a single bake has to mention each of
// these cases.
TEST_F(BakedLayout, EveryFaultOfEveryFileIsReportedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"<g></a>", "malformed XML"},
        {"<g x='1' x='2'/>", "<g>: has x twice"},
        {"<use id='u' href='#none'/>", R"(<use id="u">: "#none" refers to nothing)"},
        {"<path style='fill:url(none.svg#a)'/>", R"(<path>: "none.svg#a" refers to nothing)"},
        {"<filter id='f'/><path fill='url(#f)'/>", R"(<path>: "#f" is a <filter>)"},
        {"<g id='loop'><use href='#loop'/></g>", R"(<g id="loop">: is part of a cycle)"},
        {"<g data-name='a'/><g><path data-name='a'/></g>", R"(<path data-name="a">: the name "a" is used twice)"},
        {"<g data-mask='m'/><g data-name='p'><g data-name='m'/></g>", "<g>: data-mask names no sibling"},
        {"<g data-nmae='a'/>", "<g>: unknown attribute data-nmae"},
        {"<filter><feDropShadow/></filter>", "<feDropShadow>: is not supported"},
        {"<g data-frame='5-2'/>", R"(<g>: data-frame="5-2")"},
        {"<g data-keys='1: x=1 bouncy'/>", R"(<g>: data-keys="1: x=1 bouncy": no easing)"},
        {"<g data-density='0'/>", R"(<g>: data-density="0")"},
        {"<g transform='rotate(1 2)'/>", R"(<g>: transform=)"},
    };
    // An asset goes by its file name without the folder, so the second Twin.svg clashes with the
    // first.
    std::vector<std::string> expected{"two/Twin.svg:1: <svg>: the asset's name is taken by"};
    writeAsset("one/Twin.svg", "");
    writeAsset("two/Twin.svg", "");
    for (const auto& [body, message] : cases) {
        // The list already holds the Twin message, so the numbering starts at Bad1.svg and no two
        // cases share a file.
        const std::string file = "Bad" + std::to_string(expected.size()) + ".svg";
        writeAsset(file, "\n\n" + body);
        expected.push_back(file + ":3: " + message);
    }
    try {
        bakeAll();
        FAIL() << "the bake went through";
    } catch (const std::runtime_error& error) {
        for (const std::string& message : expected) EXPECT_THAT(error.what(), testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace bake
