// The replacement text of RegExp.Replace, with its $ forms.
#include "script/RegExpPattern.h"

namespace vbs {

QString SearchableText(const QString& subject) {
    QString searchable = subject;
    for (qsizetype i = 0; i < subject.size(); ++i) {
        const QChar c = subject[i];
        if (c.isHighSurrogate() && i + 1 < subject.size() && subject[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            searchable[i] = QChar::ReplacementCharacter;
    }
    return searchable;
}

QString CapturedText(const QRegularExpressionMatch& match, const QString& subject, int group) {
    return subject.mid(match.capturedStart(group), match.capturedLength(group));
}

QString ExpandReplacement(const QString& replacement, const QRegularExpressionMatch& match,
                          const QString& subject) {
    QString out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c != u'$' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        if (next == u'$') {
            out += u'$';
        } else if (next == u'&') {
            out += CapturedText(match, subject, 0);
        } else if (next == u'`') {
            out += subject.left(match.capturedStart(0));
        } else if (next == u'\'') {
            out += subject.mid(match.capturedEnd(0));
        } else if (next.isDigit()) {
            // Two digits when they name a group, else one.
            int group = next.digitValue();
            qsizetype used = 1;
            if (i + 2 < replacement.size() && replacement[i + 2].isDigit()) {
                const int two = group * 10 + replacement[i + 2].digitValue();
                if (two >= 1 && two <= match.regularExpression().captureCount()) group = two, used = 2;
            }
            if (group < 1 || group > match.regularExpression().captureCount()) {
                out += c;
                continue;
            }
            out += CapturedText(match, subject, group);
            i += used;
            continue;
        } else {
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}

}  // namespace vbs
