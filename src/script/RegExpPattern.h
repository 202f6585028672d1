#pragma once
// A VBScript regular expression (ECMAScript syntax) as a PCRE2 pattern for QRegularExpression.
#include <QRegularExpression>
#include <QString>

namespace vbs {

// The pattern with ECMAScript's forms that PCRE2 reads otherwise translated: \uXXXX, \v, the
// empty classes [] and [^], and $ outside Multiline (the very end only, not before a final line break).
QString ToPcrePattern(const QString& pattern, bool multiline);

// The compiled expression; error 5017 (or 5019, 5020) for a pattern that is no regular expression.
QRegularExpression CompileRegExp(const QString& pattern, bool ignoreCase, bool multiline);

// The replacement text of one match: $1..$99, $& the match, $` before it, $' after it, $$ a dollar.
QString ExpandReplacement(const QString& replacement, const QRegularExpressionMatch& match,
                          const QString& subject);

}  // namespace vbs
