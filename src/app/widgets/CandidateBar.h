// The candidate bar of typing by sound, in the letter panel's place: the
// Latin letters typed (or, with none, a line on what to type and on the
// dictionary) beside a line on the keys, then the numbered candidates, each
// with its digit on a key cap, the one shown in the line highlighted. It is
// one widget that paints them: each word is shaped and drawn once and kept
// (the words of the compositions before too, up to a bound), the places come
// from arithmetic on the faces' measures, and a key repaints only what changed. Assistive technology sees the letters,
// one pressable child per candidate, named as drawn, and the line on the keys.
// A press on a candidate takes it.
#pragma once

#include "CandidateBarLayout.h"
#include "SoundComposer.h"
#include "WordListReader.h"

#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QStaticText>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace korvo {

class CandidateBar final : public QFrame {
    Q_OBJECT
public:
    // take is called with the index of the candidate pressed (0 the first).
    CandidateBar(QWidget *parent, const std::function<void(std::size_t index)> &take);

    // Shows the composition; the bar's height may change with it (never
    // while a word is composed does it shrink).
    void showComposition(const bysound::Composition &composition, const WordListReader &wordList);
    // How many candidates the bar shows, from the first: no more may be taken.
    std::size_t shownCount() const { return words_.size(); }

    // What the bar shows, as assistive technology and the tests read it.
    QString letters() const { return letters_; }
    QString lettersDescription() const { return problem_; }
    QString hint() const { return hint_; }
    QString candidateText(std::size_t index) const { return words_.at(index).text; }
    QString candidateName(std::size_t index) const;
    QString candidateDescription(std::size_t index) const;
    QString candidateTip(std::size_t index) const;
    QRect candidateRect(std::size_t index) const;
    QRect lettersRect() const;
    QRect hintRect() const;
    std::size_t chosen() const { return chosen_; }
    // The candidate drawn lit under the pointer, or -1.
    int hovered() const { return hovered_; }
    // The pixel size of the candidates' Thai face.
    int thaiPixels() const { return thai_.pixelSize(); }
    // Takes a candidate shown, as a press with the mouse does.
    void press(std::size_t index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // A word shaped in the Thai face, and its picture, drawn when first
    // shown in the text's own colour, then copied.
    struct Shaped {
        QStaticText text;
        int width = 0;
        QPixmap picture;
        QPixmap chosenPicture;   // on the highlight
    };
    struct Word {
        QString text;
        std::shared_ptr<Shaped> shaped;   // kept in shapedWords_ too
    };
    const std::shared_ptr<Shaped> &shaped(const QString &text);
    void setHovered(int index);
    void updateRect(const CellRect &rect);
    void paintCandidate(QPainter &painter, std::size_t index) const;
    const QPixmap &keyCap(std::size_t index) const;
    const QPixmap &wordPicture(Shaped &word, bool chosen) const;
    QPixmap pictureOf(const QStaticText &text, QSize size, const QFont &font, const QColor &colour) const;

    std::function<void(std::size_t)> take_;
    QFont thai_;    // the candidates
    QFont latin_;   // the letters typed and the line on the keys
    QFont cap_;     // the digits on the key caps
    CandidateBarMeasures measures_;
    int thaiHeight_ = 0;   // a line of the Thai face
    QString letters_;
    QString problem_;   // the whole of what is wrong with the word list
    QString hint_;
    QStaticText hintText_;   // the line on the keys, shaped
    QPixmap hintPicture_;    // and drawn
    int lettersWidth_ = 0;
    int hintWidth_ = 0;
    std::vector<Word> words_;
    std::size_t chosen_ = 0;
    CandidateBarPlaces places_;
    bool composing_ = false;
    int hovered_ = -1;
    // The words shaped, by their text.
    std::unordered_map<QString, std::shared_ptr<Shaped>> shapedWords_;
    mutable int wordPictures_ = 0;           // drawn since the last were let go
    mutable std::vector<QPixmap> keyCaps_;   // "1" to "9", drawn once
};

}   // namespace korvo
