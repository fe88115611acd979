/*
 * Runs the asset builder on small projects and checks what it writes, what it leaves alone and
 * what it complains about. Each test writes sources into an `AssetProject`, builds, and then reads
 * the output files or draws the built pictures in a headless host. A test that expects faults uses
 * `tryBuild` and looks at its list of them. The last test needs no project: it evaluates
 * expressions directly in a `Scope`.
 */
#include <gmock/gmock.h>

#include "assetc/source/Scope.h"
#include "base/FileIO.h"
#include "core/cipher/DataCipher.h"
#include "core/util/CommonUtil.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Sprite.h"
#include "engine/window/HeadlessHost.h"
#include "support/assets/AssetProject.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kTextHeader = "key,en,ja,it,fr,es,pt,cn,hk,de,ko,ru\n";

/// The rows of an enciphered table, without its header lines and padding.
std::string rowsOf(const std::string& bytes) {
    // `c_str` ends the text at its first zero byte, which drops the padding.
    const std::string text = core::decipher(bytes).c_str();
    // The inner search finds the end of the first line and the outer one the end of the second. In
    // "a\r\nb\r\n7,1" these are at 1 and 4, so the rows start at 6.
    return text.substr(text.find("\r\n", text.find("\r\n") + 2) + 2);
}

TEST(AssetBuild, EachFaultNamesItsFileAndLine) {
    const struct {
        std::string file, text;
        int line;
        std::string words;
    } cases[] = {
        {"layouts/a.yaml", "/a: {}\n/b: {x: 1]\n", 2, "flow"},
        {"layouts/a.yaml", "/a: {}\n/b: {use: missing}\n", 2, "unknown component 'missing'"},
        {"layouts/a.yaml", "/a:\n  sprite: green.png\n", 2, "unknown picture 'green.png'"},
        {"layouts/a.yaml", "/a:\n  play: {0-9: wobble}\n", 2, "unknown motion 'wobble'"},
        {"layouts/a.yaml", "/a:\n  key: goodbye\n", 2, "unknown text key"},
        {"layouts/a.yaml", "/a:\n  colour: ink\n", 2, "unknown attribute 'colour'"},
        {"layouts/a.yaml", "/a:\n  x: $gap\n", 2, "unknown variable 'gap'"},
        {"layouts/a.yaml", "/a:\n  play: {open: {x: 1}}\n", 2, "unknown animation 'open'"},
        {"layouts/a.yaml", "/a:\n  play:\n    0-9: {x: [0, 1]}\n    5-20: {x: [1, 2]}\n", 4, "two motions"},
        {"layouts/a.yaml", "components:\n  a: {use: a}\nuse: a\n", 2, "without end"},
        {"layouts/a.yaml", "outputs: [base.plist]\n", 1, "also made by"},
        {"layouts/a.yaml", "outputs: [../a.csb]\n", 1, "inside the asset folder"},
        {"animations/a.yaml", "animations: {open: 20}\nevents: {open 21: late}\n", 2, "outside 'open'"},
        {"art/more.xml", "<art>\n<picture name='a.png' size='8'>\n<g></picture>\n</art>", 3, "picture"},
        {"art/more.xml", "<art>\n<picture name='a.png' size='8'>\n<coin/>\n</picture></art>", 3, "unknown part"},
        {"art/more.xml", "<art>\n\n<picture name='red.png' size='8'/></art>", 3, "red.png"},
        {"art/more.xml", "<art sheet='a.plist'>\n<frame name='a.png' size='8' slice='2' trim='true'/></art>", 2,
         "trimmed"},
        {"art/more.xml", "<art trim='yes'>\n<frame name='a.png' size='8' sheet='a.plist'/></art>", 1, "true or false"},
        {"particles/a.yaml", "picture: red.png\nsped: 3\n", 2, "unknown setting"},
        {"tables/A.csv", "id,name\n# note\n1\n", 3, "1 cells"},
        {"levels/A.csv", "id,name\n1,a\n\n1,b\n", 4, "already defined"},
        {"strings/more.csv", kTextHeader + "bye,a,b,c,d,e,f,g,h,,j,k\n", 2, "language 'de'"},
        {"strings/more.csv", kTextHeader + "bye,a,b,c,d,e,f,g,h,i,j,k,l\n", 2, "holds a comma"},
        {"strings/more.csv", kTextHeader + "hello,a,b,c,d,e,f,g,h,i,j,k\n", 2, "base.csv:2"},
        {"colors/more.csv", "id,name,value\n8,,ink,night=ink\n", 2, "unknown theme"},
        {"colors/more.csv", "id,name,value\n8,loop,loop*0.5\n", 2, "by itself"},
    };
    for (const auto& [file, text, line, words] : cases) {
        // A fresh project for each case keeps one case's bad file out of the next.
        AssetProject project;
        project.write(file, text);
        const std::string place = fmt::format("{}:{}", file, line);
        // `ElementsAre` with a single matcher also demands that there is exactly one fault, so a
        // mistake must not set off others.
        EXPECT_THAT(project.tryBuild().faults, ElementsAre(AllOf(HasSubstr(place), HasSubstr(words)))) << text;
    }
}

TEST(AssetBuild, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
    AssetProject project;
    const auto draw = [&](std::string_view size, std::string_view fill) {
        project.write("art/dot.svg",
                      fmt::format("<svg width='{0}' height='{0}'><circle r='4' fill='{1}'/></svg>", size, fill));
    };
    draw("8", "red");
    project.write("layouts/a.yaml", "/dot: {sprite: dot.png, left: 0}");
    project.build();
    // Nothing changed since the build before, so nothing is written.
    EXPECT_EQ(project.build().written, 0);

    // Another colour at the same size alters the picture alone; the layout that uses it comes out
    // as before, hence one file.
    draw("8", "blue");
    EXPECT_EQ(project.build().written, 1);

    const std::string layout = project.built("a.csb");
    // The layout's own source is untouched here, so only its dependence on the picture can make it
    // change.
    draw("16", "blue");
    project.build();
    EXPECT_NE(project.built("a.csb"), layout) << "its place depends on the picture's size";

    // Two different losses are dealt with in one build: an output that vanished is made again
    // though its source is unchanged, and an output whose source is gone is deleted.
    ASSERT_TRUE(file::remove(project.builtPath("dot.png")));
    project.remove("layouts/a.yaml");
    project.build();
    EXPECT_TRUE(file::exists(project.builtPath("dot.png")));
    EXPECT_FALSE(file::exists(project.builtPath("a.csb")));
}

TEST(AssetBuild, AFaultKeepsTheOldFileAndIsReportedUntilMended) {
    AssetProject project;
    project.write("layouts/a.yaml", "/a: {}");
    project.build();
    const std::string good = project.built("a.csb");

    project.write("layouts/a.yaml", "/a: {use: missing}");
    EXPECT_EQ(project.tryBuild().faults.size(), 1u);
    // The second attempt sees the same sources as the first. A failed file must not pass for up to
    // date, or its fault would be reported once and then fall silent.
    EXPECT_EQ(project.tryBuild().faults.size(), 1u);
    EXPECT_EQ(project.built("a.csb"), good);
}

TEST(AssetBuild, GivesTheSameBytesAnywhereOnAnyNumberOfThreads) {
    AssetProject first;
    AssetProject second;
    // Two projects with equal sources, one built on a single thread and one on eight. A folder's
    // path or the order in which threads finish would show up as a difference in the files
    // compared below.
    for (AssetProject* project : {&first, &second}) {
        project->write("animations/a.yaml", "animations: {a: 9}\n/a: {key: hello, play: {a: {x: [0, 4]}}}");
    }
    first.tryBuild(1);
    second.tryBuild(8);
    for (const char* name : {"base.plist", "base.png", "animation/a.skel", "data/SkinDef.csv"}) {
        EXPECT_EQ(first.built(name), second.built(name)) << name;
    }
}

TEST(AssetTables, TextsReachTheGameAsWritten) {
    AssetProject project;
    // In this raw string `\r\n` is a backslash and letters, not a line break, and has to arrive in
    // that form. Quoted cells keep their commas and trailing blanks, and a doubled quote stands
    // for one.
    project.write("strings/more.csv", kTextHeader + R"(buy,"Buy ","a, b","""a"", b","a ""b""",x\r\ny,f,g,h,i,j,"k,")");
    project.build();

    const std::string table = project.built("string/StringMap.csv");
    // The search includes the line break before the key, so it matches only at the start of a row;
    // adding 2 skips that break.
    const auto start = table.find("\r\nbuy,") + 2;
    EXPECT_THAT(NameSpaceCommon::CommonUtil::CsvStringSplit(table.substr(start, table.find("\r\n", start) - start)),
                ElementsAre("buy", "Buy ", "a, b", "\"a\", b", "a \"b\"", "x\\r\\ny", "f", "g", "h", "i", "j", "k,"));
    EXPECT_TRUE(table.ends_with("\r\n"));
}

TEST(AssetTables, OneRowGivesEveryTheme) {
    AssetProject project;
    // The ink is 16,32,48 in the default theme, so half of it is 8,16,24, and `@0.2` gives an
    // alpha of 0.2 * 255 = 51. The dark theme works the same sum on its own ink, 240,224,208. Wood
    // has a formula of its own: black plus a half is 127.5, written as 128, with full alpha.
    project.write("colors/more.csv", "id,name,value\n31,,ink*0.5@0.2,wood=000000+0.5\n");
    // Wood replaces the picture only, so its row still carries the ink, 16,32,48.
    project.write("skins/flow.csv", "name,value\ncell,red.png ink,wood=blue.png\n");
    project.build();

    EXPECT_EQ(rowsOf(project.built("data/SkinDef.csv")), "7,16,32,48,255\r\n31,8,16,24,51\r\n");
    EXPECT_EQ(rowsOf(project.built("data/SkinDark.csv")), "7,240,224,208,255\r\n31,120,112,104,51\r\n");
    EXPECT_THAT(rowsOf(project.built("data/SkinWood.csv")), HasSubstr("31,128,128,128,255"));
    EXPECT_THAT(project.built("skin/ingameskin_black.csv"), HasSubstr("\r\n1,cell,red.png,240,224,208,255,flow\r\n"));
    EXPECT_THAT(project.built("skin/ingameskin_woody.csv"), HasSubstr("\r\n1,cell,blue.png,16,32,48,255,flow\r\n"));
}

TEST(AssetTables, LevelsKeepTheirFolderAndEveryRow) {
    AssetProject project;
    // The first row ends in an empty cell and the last has no line break. The cell must survive,
    // and the break is added.
    project.write("levels/expand/A.csv", "id,map,hint\n0,1^2|3,\n1,4,5");
    project.build();
    EXPECT_EQ(rowsOf(project.built("data/expand/A.csv")), "0,1^2|3,\r\n1,4,5\r\n");
}

TEST(AssetArt, FramesComeBackFromTheirPagesWithoutBleeding) {
    AssetProject project;
    // The frames differ in what could go wrong: a single pixel, a density of 0.25 that draws 400
    // units on 100 pixels, an icon placed in a part's slot, and two large ones whose reds are 100
    // and 200, 0x64 and 0xc8.
    project.write("art/more.xml", R"svg(<art sheet="base.plist">
        <part name="ground" fill="#0f0"><rect width="$w" height="$h" fill="$fill"/><slot/></part>
        <frame name="speck.png" size="1"><ground/></frame>
        <frame name="soft.png" size="400" density="0.25"><ground fill="$ink"/></frame>
        <frame name="stop.png" size="48"><ground><icon name="stop" size="48"/></ground></frame>
        <for i="1..2"><frame name="big$i.png" size="1500"><ground fill="rgb($(i*100),0,0)"/></frame></for>
    </art>)svg");
    project.build();

    const engine::HeadlessHost host;
    const struct {
        std::string name;
        float width;
        Color corner, middle;
    } cases[] = {
        {"speck.png", 1, Color::hex(0x00ff00), Color::hex(0x00ff00)},
        {"soft.png", 400, Color::hex(0x102030), Color::hex(0x102030)},
        {"stop.png", 48, Color::hex(0x00ff00), Color::white()},
        {"big1.png", 1500, Color::hex(0x640000), Color::hex(0x640000)},
        {"big2.png", 1500, Color::hex(0xc80000), Color::hex(0xc80000)},
    };
    for (const auto& [name, width, corner, middle] : cases) {
        const auto sprite = engine::Sprite::create(name);
        // Checked before resizing, as this is the declared size and not the number of pixels
        // drawn.
        EXPECT_EQ(sprite->size().width, width) << name;
        // Scaled to 64 by 64, the outermost pixels are where a neighbour on the page or its clear
        // surroundings would mix in, so two corners are compared exactly.
        sprite->setSize({64, 64});
        const auto image = engine::capture(*sprite, sprite->localBounds());
        ASSERT_TRUE(image) << image.error();
        EXPECT_EQ(image->at(0, 0), corner) << name;
        EXPECT_EQ(image->at(63, 63), corner) << name;
        EXPECT_EQ(image->at(32, 32), middle) << name;
    }
}

TEST(AssetArt, ATrimmedFrameKeepsItsSizeAndLooksAsWholeFromItsPaintedPartAlone) {
    AssetProject project;
    project.write("art/more.xml", R"svg(<art sheet="base.plist">
        <for t="whole,false trimmed,true">
          <frame name="$(t.0).png" size="64 48" trim="$(t.1)">
            <path d="M32 24L32 4" stroke="#f80" stroke-width="3" stroke-linecap="round"/>
            <circle cx="50" cy="30" r="4" fill="#08f" opacity="0.5"/>
          </frame>
        </for>
    </art>)svg");
    // Columns 30 to 53 and rows 2 to 33 are painted. One more on each side gives 29 to 54 and 1 to
    // 34, hence the entry sought below: 26 by 34 pixels at (29, 1) in a frame of 64 by 48.
    project.build();

    // The painted part reaches from the line's cap at (30.5, 2.5) to the dot's edge at (54, 34), and a clear pixel
    // around it is kept.
    EXPECT_THAT(project.built("base.plist"), HasSubstr(" 26 34 29 1 64 48\n"));
    const engine::HeadlessHost host;
    const auto whole = engine::Sprite::create("whole.png");
    const auto trimmed = engine::Sprite::create("trimmed.png");
    EXPECT_EQ(trimmed->size(), whole->size());
    // Turns, scales and fractional positions make the edges fall between pixels, where a wrong
    // offset or a cut border would show.
    const struct {
        float rotation, scale;
        Vec2 position;
    } placings[] = {{0, 1, {40, 40}}, {0, 0.5f, {40.3f, 39.6f}}, {60, 1.3f, {41.7f, 38.2f}}, {200, 0.8f, {39, 42.5f}}};
    for (const auto& [rotation, scale, position] : placings) {
        std::vector<engine::Image> images;
        for (const auto& sprite : {whole, trimmed}) {
            const auto parent = engine::Node::create();
            parent->addChild(sprite);
            sprite->setPosition(position);
            sprite->setRotation(rotation);
            sprite->setScale(scale);
            const auto image = engine::capture(*parent, {0, 0, 80, 80});
            // Taken out before the assertion and before the other sprite's turn, so each is drawn
            // alone.
            sprite->removeFromParent();
            ASSERT_TRUE(image) << image.error();
            images.push_back(*image);
        }
        EXPECT_TRUE(images[0].pixels() == images[1].pixels()) << rotation << " " << scale;
    }
}

TEST(AssetArt, AFrameThatNamesASheetFillsThatSheetAlone) {
    AssetProject project;
    // The sheet of `art` is only the default; a frame's own `sheet` replaces it. The loop makes
    // one sheet for each look.
    project.write("art/more.xml", R"svg(<art sheet="base.plist">
        <frame name="plain.png" size="8"><rect width="$w" height="$h" fill="#00f"/></frame>
        <for look="red,f00 green,0f0">
          <frame name="look_$(look.0).png" size="8" sheet="looks_$(look.0).plist">
            <rect width="$w" height="$h" fill="#$(look.1)"/>
          </frame>
        </for>
    </art>)svg");
    project.build();

    EXPECT_THAT(project.built("base.plist"), AllOf(HasSubstr("plain.png"), Not(HasSubstr("look_"))));
    EXPECT_THAT(project.built("looks_red.plist"), AllOf(HasSubstr("look_red.png"), Not(HasSubstr("look_green"))));
    // The index leads from a picture's name to its sheet, for sheets that the caller does not
    // name.
    EXPECT_THAT(project.built("sheets.index"), HasSubstr("look_green.png looks_green.plist"));
    const engine::HeadlessHost host;
    for (const auto& [name, colour] : {std::pair{"look_red.png", 0xff0000}, {"look_green.png", 0x00ff00}}) {
        const auto image = engine::capture(*engine::Sprite::create(name), {0, 0, 8, 8});
        ASSERT_TRUE(image) << image.error();
        EXPECT_EQ(image->at(4, 4), Color::hex(colour)) << name;
    }
}

TEST(AssetArt, APictureNamedSvgIsTheDrawingAtItsRenderedSizeBesideItsPng) {
    AssetProject project;
    project.write("art/more.xml", R"svg(<art>
        <part name="mark"><circle cx="8" cy="8" r="8" fill="$ink"/></part>
        <picture name="mark.png mark.svg" size="16" density="2"><mark/></picture>
    </art>)svg");
    project.build();

    const std::string svg = project.built("mark.svg");
    EXPECT_THAT(svg, AllOf(testing::StartsWith(R"(<svg width="32" height="32" xmlns=)"), HasSubstr("<circle"),
                           HasSubstr("viewBox=\"0 0 16 16\""), Not(HasSubstr("$ink"))));
    EXPECT_THAT(project.built("mark.png"), testing::StartsWith("\x89PNG"));
}

TEST(AssetVariables, ExpressionsHaveTheUsualMeaning) {
    using assetc::Value;
    assetc::Scope scope;
    scope.set("i", {"3", {}});
    scope.set("w", {"100%-40", {}});
    scope.set("black", {"000000", {}});
    scope.set("pair", Value::list({{"5", {}}, {"6", {}}}, {}));
    // Traced with i = 3: 10-i-2 is 5 because subtraction groups from the left, and -i mod 2 is 1,
    // not -1. The choice takes 'small' without touching `pair[9]`, which does not exist. `not`
    // binds more loosely than `<=`, and angles are in degrees. A colour such as 000000 stays text
    // and does not shrink to 0. `$$` gives one dollar sign, and a dollar before a digit is left
    // alone.
    const std::pair<std::string, std::string> cases[] = {
        {"star$i.png", "star3.png"},
        {"$(1+i*2-8/4)", "5"},
        {"$(10-i-2)", "5"},
        {"$(-i mod 2) $(7 div 2)", "1 3"},
        {"$(w/2)", "50%-20"},
        {"$(pair.1 - pair[i-3])", "1"},
        {"$(i > 5 ? pair[9] : 'small')", "small"},
        {"$(i == 3.0 and not i <= 2)", "1"},
        {"$(cos(90)) $(max(i, 4))", "0 4"},
        {"$black $(mix(black, #fff, 0.5))", "000000 #808080"},
        {"$$i costs $0.99", "$i costs $0.99"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(scope.substitute({text, {}}).text(), expected) << text;
    // List positions start at 0, so `pair.2` lies past the end. A list cannot stand inside text,
    // nor can two lengths with percentages be multiplied.
    for (const char* bad : {"$(1/0)", "$(pair.2)", "$(1+", "$('a'+1)", "$(w*w)", "x$pair"}) {
        EXPECT_THROW(scope.substitute({bad, {}}), assetc::Fault) << bad;
    }
}

}  // namespace
