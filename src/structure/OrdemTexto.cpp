#include "structure/OrdemTexto.h"

#include <QVarLengthArray>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

QStringView TrimBlanks(QStringView segment) {
    while (!segment.isEmpty() && segment.front() == u' ') segment = segment.mid(1);
    while (!segment.isEmpty() && segment.back() == u' ') segment.chop(1);
    return segment;
}

// The converted text is gathered on the stack and made a string once: every line read converts one.
using Buffer = QVarLengthArray<QChar, 64>;

void AppendStoredSegment(Buffer& out, QStringView segment) {
    const QStringView trimmed = TrimBlanks(segment);
    for (qsizetype pad = 5 - trimmed.size(); pad > 0; --pad) out.append(u'0');
    const QStringView kept = trimmed.right(5);
    out.append(kept.data(), kept.size());
    out.append(u'.');
}

// The number that the segment begins with, as Val reads it: blanks anywhere are ignored.
void AppendPlainSegment(Buffer& out, QStringView segment) {
    const qsizetype start = out.size();
    bool significant = false;
    for (QChar c : segment) {
        if (IsBlank(c)) continue;
        if (c < u'0' || c > u'9') break;
        if (c == u'0' && !significant) continue;
        significant = true;
        out.append(c);
    }
    if (out.size() == start) out.append(u'0');
    out.append(u'.');
}

// Calls `convert` for every segment before the last ".", in order.
template <class Convert>
QString ConvertSegments(QStringView text, Convert convert) {
    const qsizetype last = text.lastIndexOf(u'.');
    if (last < 0) return QString();
    Buffer out;
    qsizetype begin = 0;
    while (begin <= last) {
        const qsizetype end = text.indexOf(u'.', begin);
        convert(out, text.mid(begin, end - begin));
        begin = end + 1;
    }
    return QString(out.constData(), out.size());
}

}  // namespace

QString FormataOrdem(QStringView sOrdem) { return ConvertSegments(sOrdem, AppendStoredSegment); }

QString FormataOrdem(const vb::Variant& vOrdem) {
    if (vOrdem.IsString()) return FormataOrdem(QStringView(vOrdem.AsString()));
    return FormataOrdem(QStringView(vb::CStr(vOrdem)));
}

QString DesformataOrdem(QStringView sOrdem) { return ConvertSegments(sOrdem, AppendPlainSegment); }

QString DesformataOrdem(const vb::Variant& vOrdem) {
    if (vOrdem.IsString()) return DesformataOrdem(QStringView(vOrdem.AsString()));
    return DesformataOrdem(QStringView(vb::CStr(vOrdem)));
}

QString UltimoNumeroDaOrdem(QStringView sOrdem) {
    const qsizetype last = sOrdem.lastIndexOf(u'.');
    if (last < 0) vb::Raise(vb::ErrSubscriptOutOfRange);
    const qsizetype before = last > 0 ? sOrdem.lastIndexOf(u'.', last - 1) : -1;
    Buffer out;
    AppendPlainSegment(out, sOrdem.mid(before + 1, last - before - 1));
    return QString(out.constData(), out.size() - 1);  // without its "."
}

QString UltimoNumeroDaOrdem(const vb::Variant& vOrdem) {
    if (vOrdem.IsString()) return UltimoNumeroDaOrdem(QStringView(vOrdem.AsString()));
    return UltimoNumeroDaOrdem(QStringView(vb::CStr(vOrdem)));
}
