// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the value editor's way in: the finder and the hint on arbitrary input.
// Built with -DCOLORMARK_FUZZ=ON by clang (scripts/fuzz.sh). An input is
//   byte 0   the scheme (modulo the number of schemes)
//   byte 1   bit 0: the text is UTF-16 code units (any, lone surrogates too) rather than UTF-8;
//            bit 1: the decimal separator is a comma; bits 2-7: the marking on screen
//   rest     the text typed
// Whatever the text, the finder must leave every scheme's ring state as it was, and a marking it
// proposes must be one the decoder reads, as the text reported. A broken rule aborts.

#include "MarkingHint.h"
#include "ResUtil.h"
#include "ValueFinder.h"

#include <QCoreApplication>
#include <QList>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct TState
{
    quint8 RingCount;
    std::array<bool, 6> Visible;
    friend bool operator==(const TState&, const TState&) = default;
};

QList<TState> Catalogue()
{
    QList<TState> out;
    for (int s = 0; s < ElemList->Count(); ++s) {
        const TElement& scheme = *(*ElemList)[s];
        TState state {scheme.RingCount, {}};
        for (int r = 0; r < scheme.Rings.Count(); ++r)
            state.Visible[std::size_t(r)] = scheme.Rings[r]->Visible;
        out.append(state);
    }
    return out;
}

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    BuildElemList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int index = data[0] % ElemList->Count();
    const std::uint8_t mode = data[1];
    data += 2;
    size -= 2;

    QString text;
    if (mode & 1) {
        text.resize(qsizetype(size / 2));
        std::memcpy(text.data(), data, size / 2 * 2);
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    SetDecimalSeparator(mode & 2 ? u',' : u'.');

    TElement& scheme = *(*ElemList)[index];
    TMarking current;
    current.Body = (mode >> 2) % scheme.Bodys.Count();
    current.RingCount = scheme.Bodys[current.Body]->MinRings + ((mode >> 5) & 1);
    for (std::size_t r = 0; r < current.Sel.size(); ++r)
        current.Sel[r] = size > r ? data[r] % 14 : 0;
    scheme.OnRings(index, quint8(current.RingCount));

    const QList<TState> before = Catalogue();
    const TFoundMarking found = FindMarking(index, text, current);
    Require(Catalogue() == before);
    if (found.Status == TFoundMarking::TStatus::None) {
        Require(!found.Message.isEmpty());
    } else {
        const TBody& body = *scheme.Bodys[found.Marking.Body];
        Require(
            found.Marking.RingCount >= body.MinRings && found.Marking.RingCount <= body.Count());
        scheme.OnRings(index, quint8(found.Marking.RingCount));
        QString again;
        scheme.OnValue(index, found.Marking.Sel, again);
        Require(again == found.Text && again != QStringLiteral("Не хватает данных"));
        Require(MarkingHint(index, found.Marking.Body, found.Marking.RingCount, found.Marking.Sel)
                    .indexOf(u'\n')
            < 0);
    }

    const QList<TState> beforeHint = Catalogue();
    MarkingHint(index, current.Body, current.RingCount, current.Sel);
    Require(Catalogue() == beforeHint);
    return 0;
}
