#include "games/connect/view/BoardView.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "games/connect/view/Palette.h"
#include "games/connect/view/Skins.h"

namespace flow {
namespace {

namespace act = engine::act;
using engine::Ease;
using engine::Sprite;

constexpr char kJoinedPicture[] = "flowjoined.png";

constexpr Color kQuestionOutline = Color::hex(0x33385a);
/// A mark blinks through these, and starts in the last.
constexpr Color kMarkColors[] = {{83, 224, 192}, {235, 226, 85}, {230, 113, 182}};

constexpr float kRimWidth = 8;
constexpr float kFingerWidth = 250;
/// From the first pair's entrance to the last one's, and from the first tile of a path to its last.
constexpr float kEntranceSeconds = 0.2f;
constexpr float kRippleSeconds = 0.2f;

/// Later marks wait longer in every round, so that they blink out of step.
engine::Action blinking(int index) {
    const auto turn = [](Color color) { return act::tintTo(0, color); };
    return act::forever(
        act::sequence({act::delay(0.1f * static_cast<float>(index)), turn(kMarkColors[0]), act::delay(0.2f),
                       turn(kMarkColors[1]), act::delay(0.2f), turn(kMarkColors[2])}));
}

engine::Ref<Sprite> badge(const char* picture, Vec2 centre, float width) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(centre);
    sprite->setSize({width, width});
    return sprite;
}

}  // namespace

BoardView::BoardView(const Puzzle& puzzle, Size screen, Metrics metrics) : m_metrics(metrics), m_puzzle(puzzle) {
    setName("board");
    setSize(screen);
}

bool BoardView::init() {
    buildGround();
    for (NodeId node = 0; node < board().nodeCount(); ++node) {
        engine::Sprite* floor = addChild(createPiece(Piece::Floor, node), kFloor);
        floor->setName(fmt::format("floor{}", node));
        m_vecDiban.emplace_back(*floor);
    }
    m_marks = addChild(Node::create(), kMarks);
    m_marks->setName("marks");
    m_questions = addChild(Node::create(), kFinger);
    m_shadows = addChild(engine::Canvas::create(), kShadows);
    m_lines = addChild(engine::Canvas::create(), kPaths);
    for (const Pair& pair : m_puzzle.level().pairs) {
        for (const NodeId node : {pair.first, pair.second}) m_vecItems.push_back(addDot(node));
    }
    m_pTouchCircle = addChild(skinSprite(skin::kFinger, {}, {kFingerWidth, kFingerWidth}), kFinger);
    m_pTouchCircle->setScale(0.f);
    refreshSkin();
    return true;
}

FlowItem BoardView::addDot(NodeId node) {
    const Vec2 centre = centreOf({node});
    Sprite* rim = addChild(createPiece(Piece::Dot, node), kMarks);
    rim->setSize({rim->size().width + 2.4f * kRimWidth, rim->size().height + 2.4f * kRimWidth});
    FlowItem item({.rim = rim,
                   .dot = addChild(createPiece(Piece::Dot, node), kDots),
                   .centre = addChild(badge(kJoinedPicture, centre, 0.42f * m_metrics.dotWidth), kBadges),
                   .star = addChild(badge(frame::kHintStarPicture, centre, 0.85f * m_metrics.dotWidth), kBadges)},
                  colorAt(node));
    item.appear(kEntranceSeconds * static_cast<float>(paths().colourAt(node)) /
                static_cast<float>(paths().colourCount()));
    return item;
}

void BoardView::addThemed(const engine::Ref<Node>& node, std::string_view row, Layer layer) {
    m_themed.emplace_back(addChild(node, layer), row);
}

void BoardView::refreshSkin() {
    m_grounds = groundsOf(board().kind());
    for (const auto& [node, row] : m_themed) paintAs(*node, row);
    paintGround();
    for (FlowItem& item : m_vecItems) item.refreshSkin(m_grounds);
    showPuzzle();
}

Color BoardView::colorAt(NodeId node) const {
    return colorOf(board().kind(), paths().colourAt(node));
}

void BoardView::showPuzzle() {
    m_shadows->clear();
    m_lines->clear();
    for (Colour colour = 0; colour < paths().colourCount(); ++colour) {
        drawPath(colour);
        showDots(colour);
    }
    addDiban();
    showCrossings();
    // The ground, the floor and the marks beneath the paths are painted from one kept picture. They change only as a
    // path is joined or the empty cells are marked, so the picture is kept while the level is played: kept only while
    // a path was drawn, the frames in which a finger came down and lifted packed everything above it anew, and
    // painted the paths, the dots and the buttons again though none of them had changed. Once the level is solved
    // no finger draws on it, and the picture is let go rather than held under the panel that follows.
    m_shadows->setKeepsBackdrop(!paths().solved());

    if (m_fingerShown == m_puzzle.isDrawing()) return;
    m_fingerShown = m_puzzle.isDrawing();
    if (m_fingerShown) m_pTouchCircle->setColor(colorOf(board().kind(), m_puzzle.drawingColour()));
    m_pTouchCircle->stopAllActions();
    m_pTouchCircle->run(act::scaleTo(0.12f, m_fingerShown ? 1.f : 0.f, Ease::QuadOut));
}

void BoardView::moveFinger(Vec2 point) {
    m_pTouchCircle->setPosition(point);
}

void BoardView::addLines(NodeId from, NodeId to, std::vector<Line>& lines) const {
    lines.push_back({centreOf({from}), centreOf({to})});
}

void BoardView::drawPath(Colour colour) {
    const Path& path = paths().of(colour);
    std::vector<Line> lines;
    for (std::size_t i = 1; i < path.size(); ++i) addLines(path[i - 1], path[i], lines);

    const auto draw = [&](engine::Canvas& canvas, Vec2 offset, float radius, Color color) {
        for (const Line& line : lines) canvas.drawSegment(line.from + offset, line.to + offset, radius, color);
    };
    const Color color = colorOf(board().kind(), colour);
    if (const std::optional<Color> rim = rimOf(color, m_grounds)) {
        draw(*m_shadows, {}, m_metrics.pathRadius + kRimWidth, *rim);
    } else {
        draw(*m_shadows, {0, -m_metrics.shadowDrop}, m_metrics.pathRadius, shadowOf(color));
    }
    draw(*m_lines, {}, m_metrics.pathRadius, color);
}

void BoardView::showDots(Colour colour) {
    using enum FlowItem::State;
    const auto isThisColour = [&](int hint) {
        return paths().colourAt(m_puzzle.level().answer[hint].front()) == colour;
    };
    FlowItem::State state = colour == m_puzzle.drawingColour() ? Held : Free;
    if (paths().isJoined(colour)) state = std::ranges::any_of(m_puzzle.hints(), isThisColour) ? Hinted : Joined;
    m_vecItems[2 * colour].show(state);
    m_vecItems[2 * colour + 1].show(state);
}

void BoardView::addDiban() {
    std::vector<bool> tinted(m_vecDiban.size());
    for (Colour colour = 0; colour < paths().colourCount(); ++colour) {
        const Path& path = paths().of(colour);
        if (path.size() < 2 || colour == m_puzzle.drawingColour()) continue;
        // A colour lost on the cells tints them in its rim, as it is outlined on the board.
        const Color color = colorOf(board().kind(), colour);
        const Color tint = rimOf(color, m_grounds).value_or(color);
        for (std::size_t i = 0; i < path.size(); ++i) {
            const float delay = kRippleSeconds * static_cast<float>(i) / static_cast<float>(path.size());
            m_vecDiban[path[i]].show(tint, delay, m_grounds[1]);
            tinted[path[i]] = true;
        }
    }
    for (std::size_t node = 0; node < tinted.size(); ++node) {
        if (!tinted[node]) m_vecDiban[node].show(std::nullopt, 0, m_grounds[1]);
    }
}

void BoardView::showMarks() {
    clearMarks();
    int index = 0;
    for (const NodeId node : paths().emptyNodes()) {
        Sprite* tile = m_marks->addChild(createPiece(Piece::Mark, node));
        tile->setColor(kMarkColors[2]);
        tile->run(blinking(index++));
        engine::Label* question = m_questions->addChild(engine::Label::create("?", 0.7f * m_metrics.dotWidth));
        question->setOutline(kQuestionOutline, 0.04f * m_metrics.dotWidth);
        question->setPosition(centreOf({node}));
        for (Node* part : std::initializer_list<Node*>{tile, question}) {
            part->setScale(0.f);
            part->run(act::scaleTo(0.25f, 1.f, Ease::BackOut));
        }
    }
}

void BoardView::clearMarks() {
    m_marks->removeAllChildren();
    m_questions->removeAllChildren();
}

}  // namespace flow
