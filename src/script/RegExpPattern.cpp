#include "script/RegExpPattern.h"

#include "runtime/VbError.h"

namespace vbs {

namespace {

bool IsHex(QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); }

// Translates the escape at `i` (a backslash) into `out`; returns the characters consumed.
qsizetype TranslateEscape(const QString& p, qsizetype i, QString& out) {
    if (i + 1 >= p.size()) {
        out += u'\\';
        return 1;
    }
    const QChar next = p[i + 1];
    if (next == u'u' && i + 5 < p.size() && IsHex(p[i + 2]) && IsHex(p[i + 3]) && IsHex(p[i + 4]) &&
        IsHex(p[i + 5])) {
        out += QStringLiteral("\\x{") + p.mid(i + 2, 4) + u'}';
        return 6;
    }
    if (next == u'v') {
        out += QStringLiteral("\\x0B");
        return 2;
    }
    out += u'\\';
    out += next;
    return 2;
}

}  // namespace

QString ToPcrePattern(const QString& p, bool multiline) {
    QString out;
    out.reserve(p.size() + 8);
    bool inClass = false;
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p[i];
        if (c == u'\\') {
            i += TranslateEscape(p, i, out);
            continue;
        }
        if (!inClass && c == u'[') {
            if (p.mid(i, 2) == u"[]") {
                out += QStringLiteral("(?!)");
                i += 2;
                continue;
            }
            if (p.mid(i, 3) == u"[^]") {
                out += QStringLiteral("[\\s\\S]");
                i += 3;
                continue;
            }
            inClass = true;
            out += c;
            // A ']' right after '[' or '[^' is literal in PCRE but closes the class in ECMAScript,
            // which the two cases above already took.
            ++i;
            continue;
        }
        if (inClass && c == u']') inClass = false;
        if (!inClass && c == u'$' && !multiline)
            out += QStringLiteral("\\z");
        else
            out += c;
        ++i;
    }
    return out;
}

QRegularExpression CompileRegExp(const QString& pattern, bool ignoreCase, bool multiline) {
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (ignoreCase) options |= QRegularExpression::CaseInsensitiveOption;
    if (multiline) options |= QRegularExpression::MultilineOption;
    QRegularExpression expression(ToPcrePattern(pattern, multiline), options);
    if (!expression.isValid()) {
        const QString error = expression.errorString();
        if (error.contains(u"missing closing parenthesis")) vb::Raise(5020);
        if (error.contains(u"missing terminating ]")) vb::Raise(5019);
        vb::Raise(5017);
    }
    return expression;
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
            out += match.captured(0);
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
            out += match.captured(group);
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
