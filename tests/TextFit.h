// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text fits its control as drawn, and is drawn with real letters: shared by the tests of
// the designed window's texts and of the compact arrangement's.
#pragma once

#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <algorithm>

// What of `label`'s text is drawn outside it, or empty. Lines break at LF; CR is not drawn.
// Measured on the letters' ink, as a clipped letter shows it: a line's advance also counts the
// space after its last letter, which is never drawn.
inline QString LabelOverflow(const QLabel& label)
{
    QString shown = label.text();
    shown.remove(u'\r');
    if (shown.isEmpty())
        return {};
    const QRectF room = label.contentsRect();
    const QFontMetricsF fm(label.font());
    if (label.wordWrap()) {
        // Broken into lines by the label itself where the language allows a break: the lines
        // must fit the height, and a word that cannot be broken the width.
        const QRect needed
            = QFontMetrics(label.font())
                  .boundingRect(room.toRect(), int(label.alignment()) | Qt::TextWordWrap, shown);
        if (needed.height() <= room.height() + 1 && needed.width() <= room.width() + 1)
            return {};
        return QStringLiteral("%1 «%2» needs %3x%4, has %5x%6")
            .arg(label.objectName(), shown)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    }
    const QStringList lines = shown.split(u'\n');
    const bool centred = label.alignment() & Qt::AlignHCenter;
    // Lines centred as a block, as the compact window's captions are, start below the top.
    const qreal blockTop = label.alignment() & Qt::AlignVCenter
        ? (room.height() - fm.height() - (lines.size() - 1) * fm.lineSpacing()) / 2
        : 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QRectF ink = fm.tightBoundingRect(lines[i]);
        const qreal start
            = room.left() + (centred ? (room.width() - fm.horizontalAdvance(lines[i])) / 2 : 0);
        const qreal baseline = room.top() + blockTop + fm.ascent() + i * fm.lineSpacing();
        const QRectF drawn = ink.translated(start, baseline);
        // The font's ink boxes are whole pixels rounded outwards: one more is still inside.
        if (drawn.left() < room.left() - 1 || drawn.right() > room.right() + 1
            || drawn.top() < room.top() - 1 || drawn.bottom() > room.bottom() + 1)
            return QStringLiteral("%1 «%2» drawn over %3..%4 x %5..%6, has %7x%8")
                .arg(label.objectName(), lines[i])
                .arg(drawn.left())
                .arg(drawn.right())
                .arg(drawn.top())
                .arg(drawn.bottom())
                .arg(room.width())
                .arg(room.height());
    }
    return {};
}

// What of the chosen entry does not fit `combo`'s field, or empty.
inline QString ComboOverflow(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    const QRect field = combo.style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // The style draws the icon, then 4 pixels, then the text.
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    const int needed = icon + QFontMetrics(combo.font()).horizontalAdvance(option.currentText);
    if (needed <= field.width())
        return {};
    return QStringLiteral("%1 «%2» needs %3, has %4")
        .arg(combo.objectName(), option.currentText)
        .arg(needed)
        .arg(field.width());
}

// The letters of `text` that no font on the system draws in `font`'s family, as "U+XXXX c".
// Each letter is laid out once per font: Qt looks for a font that has it, and draws glyph 0 (the
// missing-glyph box) where none has.
inline QStringList MissingGlyphs(const QFont& font, const QString& text)
{
    static QHash<QString, bool> drawn; // font key and letter: whether a font draws it
    QStringList missing;
    for (const char32_t letter : text.toUcs4()) {
        if (QChar::isSpace(letter) || QChar::category(letter) == QChar::Other_Control
            || QChar::category(letter) == QChar::Other_Format)
            continue;
        const QString one = QString::fromUcs4(&letter, 1);
        const QString key = font.key() + u'|' + one;
        auto found = drawn.constFind(key);
        if (found == drawn.constEnd()) {
            QTextLayout layout(one, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            bool ok = true;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (const quint32 glyph : run.glyphIndexes())
                    ok = ok && glyph != 0;
            }
            found = drawn.insert(key, ok);
        }
        if (!*found)
            missing << QStringLiteral("U+%1 %2").arg(quint32(letter), 4, 16, QChar(u'0')).arg(one);
    }
    return missing;
}
