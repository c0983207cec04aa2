/*
 * Sets up two cell-painting widgets, the letter panel and the palette below it, which share one
 * set of glyph images and one press callback. The palette's cells are laid once from its table.
 * The letter panel starts with its labels and a fixed number of hidden candidate slots; hovering
 * over a label makes showCandidatesOf rewrite those slots in place, so cell indices never shift.
 */
#include "OnScreenKeyboards.h"

#include "CandidateStrip.h"
#include "GlyphCells.h"
#include "KeyMapKeyboard.h"
#include "KeyboardCells.h"
#include "Palette.h"

#include <QImage>

namespace korvo {
namespace {

using Cell = KeyboardCells::Cell;

// The letter labels come first among the letter panel's cells, then the
// candidate buttons.
constexpr int FirstCandidate = int(StripLetters.size());

// The descriptions, and so the tooltips, of a keyboard's buttons: each
// character's name with the keys that type it in the key map.
std::function<QString(int, QAccessible::Text)> keyedDescriptions(const KeyboardCells *keyboard)
{
    // The cell is looked up at each call, not when the function is made, so a candidate button's
    // description follows the character it currently holds.
    return [keyboard](int index, QAccessible::Text kind) {
        const Cell &cell = keyboard->cell(index);
        if (kind != QAccessible::Description || cell.look != Cell::Look::GlyphButton || !characterName(cell.character))
            return QString();
        return labelWithKeys(cell.character);
    };
}

}   // namespace

OnScreenKeyboards::OnScreenKeyboards(QWidget *parent, std::function<void(Byte)> type)
    : QObject(parent), images_(GlyphImageList::ofThaiGlyphs())
{
    // The callback is copied here and moved into the palette further down, so the letter panel has
    // to be built first.
    letterPanel_ = new KeyboardCells(parent, images_, type, QAccessible::Border);
    letterPanel_->setObjectName(QStringLiteral("letterPanel"));
    letterPanel_->setGeometry(0, 0, KeyboardWidth, LetterPanelHeight);
    letterPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    letterPanel_->setLineWidth(1);
    letterPanel_->setLetterPictures(GlyphImageList::ofStripLetters());
    letterPanel_->setCursor(Qt::ArrowCursor);
    std::vector<Cell> letters;
    letters.reserve(StripLetters.size() + PhoneticSlots);
    letterPanel_->setTexts(keyedDescriptions(letterPanel_));
    // A label's cell index equals its index in StripLetters; the hover handler relies on this.
    for (int i = 0; i < FirstCandidate; ++i)
        letters.push_back({.rect = letterLabelRect(i), .look = Cell::Look::Label, .character = StripLetters[i]});
    // These cells only reserve their indices: they have no place or character until
    // showCandidatesOf fills them.
    for (int slot = 0; slot < PhoneticSlots; ++slot)
        letters.push_back({.look = Cell::Look::GlyphButton, .pressable = true, .shown = false});
    letterPanel_->setCells(std::move(letters));
    // Indices from FirstCandidate up are candidate buttons. Ignoring them keeps the candidates in
    // sight while the mouse moves over to press one.
    letterPanel_->setHoverHandler([this](int index) {
        if (index < FirstCandidate)
            showCandidatesOf(StripLetters[std::size_t(index)]);
    });

    palette_ = new KeyboardCells(parent, images_, std::move(type), QAccessible::Client);
    palette_->setObjectName(QStringLiteral("palette"));
    palette_->setGeometry(0, LetterPanelHeight, KeyboardWidth, PaletteHeight);
    palette_->setCursor(Qt::ArrowCursor);
    std::vector<Cell> items;
    items.reserve(PaletteItems.size());
    // Cells keep the order of the table, and gaps take an index too, so cell i is PaletteItems[i].
    for (std::size_t i = 0; i < PaletteItems.size(); ++i) {
        const PaletteItem &item = PaletteItems[i];
        // A gap draws nothing and shows no hint; some gaps still type.
        items.push_back({.rect = paletteItemRect(i),
                         .look = item.hint ? Cell::Look::GlyphButton : Cell::Look::Gap,
                         .character = item.character,
                         .pressable = item.pressable,
                         .tip = item.hint});
    }
    palette_->setCells(std::move(items));
    palette_->setTexts(keyedDescriptions(palette_));
}

// Defined here because turning the pointer into a QFrame needs the full KeyboardCells type, which
// the header only declares.
QFrame *OnScreenKeyboards::letterPanel() const { return letterPanel_; }

QWidget *OnScreenKeyboards::palette() const { return palette_; }

// Rewrites every slot, also those past strip.shown, so that nothing of the previous letter stays.
// Going from a letter with five candidates to one with three hides slots 3 and 4, which are cells
// 27 and 28 after the 24 labels.
void OnScreenKeyboards::showCandidatesOf(Byte letter)
{
    const CandidateStrip strip = candidateStrip(letter);
    for (int slot = 0; slot < PhoneticSlots; ++slot)
        letterPanel_->setCell(FirstCandidate + slot, {.rect = strip.buttonRect(slot),
                                                      .look = Cell::Look::GlyphButton,
                                                      .character = glyphs::characterOf(strip.cells[slot]),
                                                      .pressable = true,
                                                      .shown = slot < strip.shown});
}

}   // namespace korvo
