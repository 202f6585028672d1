#pragma once
// A VBScript regular expression (ECMAScript syntax) as a PCRE2 pattern for QRegularExpression.
#include <QRegularExpression>
#include <QString>

namespace vbs {

// The PCRE2 pattern that matches the same texts as the ECMAScript one: ^ and $ at the text's ends
// (with Multiline also beside a line feed or a return), the dot short of a line feed, \v, \uhhhh,
// \xhh, \cX, octal and identity escapes, [] and [^], "[" and "{" as plain characters where
// ECMAScript reads them so, and references to groups that have not matched matching nothing.
// VBScript's errors for a pattern that it refuses: 5017 syntax, 5018 unexpected quantifier,
// 5019 expected ']', 5020 expected ')', 5021 invalid range in character set.
QString ToPcrePattern(const QString& pattern, bool multiline);

// The compiled expression, or the errors of ToPcrePattern.
QRegularExpression CompileRegExp(const QString& pattern, bool ignoreCase, bool multiline);

// The text that PCRE2 searches for a VBScript text: the same units, a surrogate without its partner
// (which PCRE2 refuses to search) standing as U+FFFD, so that matches keep their places.
QString SearchableText(const QString& subject);

// What a group of a match took from the text searched, read from the original text (-1 for no group).
QString CapturedText(const QRegularExpressionMatch& match, const QString& subject, int group);

// The replacement text of one match: $1..$99, $& the match, $` before it, $' after it, $$ a dollar.
QString ExpandReplacement(const QString& replacement, const QRegularExpressionMatch& match,
                          const QString& subject);

}  // namespace vbs
