/*
 * Draws the cells and number keys of the sudoku board in either of two looks, wooden or plain. In
 * both classes init() creates the sprites and labels once, and refreshSkin() then reads the theme
 * and sets fonts, places and colours. A cell keeps the last CellLook given to show(), so that a
 * change of skin can draw it again without the rules. A key does the same with its pressed state.
 */
#include "games/sudoku/SudokuItem.h"

#include "core/state/RuntimeParam.h"
#include "frame/skin/SkinRows.h"

using sudoku::NumberState;

namespace {

constexpr char kFont[] = "uiRes/ClearSans-Bold.ttf";
constexpr char kWoodFont[] = "sudoku/SCRIPTBL.TTF";
constexpr float kFontSize = 80;
constexpr float kWoodFontSize = 75;
/// The numbers sit a little high, where the eye puts the middle of a digit.
constexpr float kNumberLift = 7.5f;
constexpr Color kCarving{57, 20, 7};
constexpr char kEmptyWood[] = "sudokunonum_wood.png";

constexpr char kGroundRow[] = "sudokubg";
constexpr char kSelectedRow[] = "sodoku_select_bg";
constexpr char kAroundRow[] = "sodoku_right_bg";
constexpr char kHintRow[] = "sudokuHint";
constexpr char kKeyRow[] = "sudokutouch";
constexpr char kPressedKeyRow[] = "sudokutouch_select";

// The skin row that colours a cell's ground, or its overlay under wood.
const char* groundRowOf(CellHighlight highlight) {
    switch (highlight) {
        case CellHighlight::Selected: return kSelectedRow;
        case CellHighlight::Around: return kAroundRow;
        case CellHighlight::Hint: return kHintRow;
        case CellHighlight::Plain: break;
    }
    return kGroundRow;
}

/// The ink of a number: a conflict shows even on a given, a hinted cell is always right.
const char* inkRowOf(const CellLook& look) {
    if (look.state == NumberState::Conflicting) return "wrong_font";
    if (look.highlight == CellHighlight::Hint) return "right_font";
    // A given keeps its ink even while selected. The ink of an empty cell is never seen, as show()
    // returns before asking for it.
    if (look.given || look.state == NumberState::Empty) return "initial_font";
    return look.highlight == CellHighlight::Selected ? "select_font" : "right_font";
}

engine::Label* addNumber(engine::Node& parent, int digit, int depth) {
    return parent.addChild(engine::Label::create(fmt::format("{}", digit), kFontSize, kFont), depth);
}

}  // namespace

SudokuItem::SudokuItem(float side) : m_side(side) {}

bool SudokuItem::init() {
    setAnchor({0, 0});
    setSize({m_side, m_side});
    m_ground = addChild(engine::Sprite::create(), 0);
    m_ground->setPosition(m_side / 2, m_side / 2);
    m_overlay = addChild(engine::Sprite::create(), 0);
    m_overlay->setPosition(m_side / 2, m_side / 2);
    // The carving lies one depth below the number and 3 lower, so its dark edge shows beneath the
    // digit. The 0 is a placeholder until show() sets a text.
    m_carving = addNumber(*this, 0, 1);
    m_number = addNumber(*this, 0, 2);
    // Comes last, because it uses all four children.
    refreshSkin();
    return true;
}

void SudokuItem::refreshSkin() {
    m_wood = frame::isWoodTheme();
    m_number->setFont(m_wood ? kWoodFont : kFont);
    m_number->setFontSize(m_wood ? kWoodFontSize : kFontSize);
    m_number->setPosition(m_side / 2, m_side / 2 + (m_wood ? 0 : kNumberLift));
    m_carving->setFont(kWoodFont);
    m_carving->setTextColor(kCarving);
    m_carving->setPosition(m_side / 2, m_side / 2 - 3);
    // The numbers were drawn for cells of a nine by nine board of 1000.
    const float scale = m_side / (1000.0f / sudoku::kSide);
    m_number->setScale(scale);
    m_carving->setScale(scale);
    // Picture, overlay and ink all depend on m_wood, so the last look is drawn again once it is
    // set.
    show(m_look);
}

void SudokuItem::show(const CellLook& look) {
    m_look = look;
    // Any number below 1 means an empty cell.
    const bool empty = look.number < 1;
    const SkinParam ground = RuntimeParam::getSkinParamByName(kGroundRow);
    m_ground->setPicture(m_wood && empty ? kEmptyWood : ground.frame);
    m_ground->setSize({m_side, m_side});
    if (m_wood) {
        // The wood keeps its own grain; the highlight lies over it as a picture of its own.
        m_ground->setColor(Color::white());
        m_ground->setOpacity(255);
        const bool lit = look.highlight == CellHighlight::Selected || look.highlight == CellHighlight::Around;
        // Together the two tests cover every highlight but Plain.
        m_overlay->setVisible(lit || look.highlight == CellHighlight::Hint);
        if (m_overlay->isVisible()) {
            const SkinParam row = RuntimeParam::getSkinParamByName(groundRowOf(look.highlight));
            m_overlay->setPicture(row.frame);
            m_overlay->setSize({m_side, m_side});
            frame::paintAs(*m_overlay, groundRowOf(look.highlight));
        }
    } else {
        // Hides a highlight left over from the wood skin; here the ground itself takes the colour.
        m_overlay->setVisible(false);
        frame::paintAs(*m_ground, groundRowOf(look.highlight));
    }

    m_number->setVisible(!empty);
    m_carving->setVisible(!empty && m_wood);
    // The old text may stay, as both labels are hidden.
    if (empty) return;
    const std::string text = fmt::format("{}", look.number);
    m_number->setText(text);
    m_carving->setText(text);
    m_number->setTextColor(frame::skinColor(inkRowOf(look)));
}

SudokuTouchItem::SudokuTouchItem(int digit, float side) : m_digit(digit), m_side(side) {}

bool SudokuTouchItem::init() {
    setAnchor({0, 0});
    m_ground = addChild(engine::Sprite::create(), 0);
    m_carving = addNumber(*this, m_digit, 1);
    // The carving is shown only under wood, so its font and colour are set once and refreshSkin()
    // just shows or hides it.
    m_carving->setFont(kWoodFont);
    m_carving->setTextColor(kCarving);
    m_number = addNumber(*this, m_digit, 2);
    refreshSkin();
    return true;
}

void SudokuTouchItem::refreshSkin() {
    // Must be set before side() is called, which depends on it: a key of 184 gives 184 in the
    // plain skin and 96 under wood.
    m_wood = frame::isWoodTheme();
    const float side = this->side();
    setSize({side, side});
    const SkinParam row = RuntimeParam::getSkinParamByName(m_pressed ? kPressedKeyRow : kKeyRow);
    // The picture is the same pressed or not; the pressed row gives only colour and opacity.
    m_ground->setPicture(RuntimeParam::getSkinParamByName(kKeyRow).frame);
    m_ground->setPosition(side / 2, side / 2);
    // Only the picture grows, from 96 to 115.2 for a key of 184. The node keeps its size, so
    // holds() and centre() do not change with a press.
    const float grown = m_wood && m_pressed ? 1.2f : 1.0f;
    m_ground->setSize({side * grown, side * grown});
    m_ground->setColor(row.color());
    m_ground->setOpacity(row.opacity);
    m_number->setFont(m_wood ? kWoodFont : kFont);
    m_number->setFontSize(m_wood ? kWoodFontSize : kFontSize);
    m_number->setTextColor(frame::skinColor("sudokutouch_font"));
    // Above the lip of the key.
    m_number->setPosition(side / 2, side / 2 + (m_wood ? 0 : kNumberLift));
    m_carving->setVisible(m_wood);
    m_carving->setPosition(side / 2, side / 2 - 3);
    // The numbers were drawn for keys of 184.
    m_number->setScale(m_side / 184);
    m_carving->setScale(m_side / 184);
}

bool SudokuTouchItem::holds(Vec2 point) const {
    // Undoing the node's own transform brings the point into the unturned square, so a turned tile
    // needs no special test.
    const Vec2 local = transform().inverted().apply(point);
    if (m_wood) return local.x >= 0 && local.y >= 0 && local.x < side() && local.y < side();
    // For a side of 184 the circle has radius 68 about (92, 92): (92, 160) is just on the key,
    // while (150, 150), about 82 away, is off it though inside the square.
    return glm::distance(local, Vec2(side() / 2)) <= side() * kRoundShare;
}

void SudokuTouchItem::setPressed(bool pressed) {
    // Without a change there is nothing to redraw. Otherwise the flag is set first, because
    // refreshSkin() reads it.
    if (m_pressed == pressed) return;
    m_pressed = pressed;
    refreshSkin();
}
