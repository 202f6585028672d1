#include "script/CompileError.h"

#include <utility>

namespace vbs {

namespace {

constexpr std::pair<int32_t, const char*> kDescriptions[] = {
    {1001, "Out of memory"},
    {CeSyntax, "Syntax error"},
    {CeExpectedColon, "Expected ':'"},
    {CeExpectedLParen, "Expected '('"},
    {CeExpectedRParen, "Expected ')'"},
    {CeExpectedIdentifier, "Expected identifier"},
    {CeExpectedEqual, "Expected '='"},
    {CeExpectedIf, "Expected 'If'"},
    {CeExpectedTo, "Expected 'To'"},
    {CeExpectedEnd, "Expected 'End'"},
    {CeExpectedFunction, "Expected 'Function'"},
    {CeExpectedSub, "Expected 'Sub'"},
    {CeExpectedThen, "Expected 'Then'"},
    {CeExpectedWend, "Expected 'Wend'"},
    {CeExpectedLoop, "Expected 'Loop'"},
    {CeExpectedNext, "Expected 'Next'"},
    {CeExpectedCase, "Expected 'Case'"},
    {CeExpectedSelect, "Expected 'Select'"},
    {CeExpectedExpression, "Expected expression"},
    {CeExpectedStatement, "Expected statement"},
    {CeExpectedEndOfStatement, "Expected end of statement"},
    {CeExpectedInteger, "Expected integer constant"},
    {CeExpectedWhileUntil, "Expected 'While' or 'Until'"},
    {CeExpectedWhileUntilEnd, "Expected 'While', 'Until' or end of statement"},
    {CeExpectedWith, "Expected 'With'"},
    {1030, "Identifier too long"},
    {CeInvalidNumber, "Invalid number"},
    {CeInvalidCharacter, "Invalid character"},
    {CeUnterminatedString, "Unterminated string constant"},
    {1034, "Unterminated comment"},
    {1037, "Invalid use of 'Me' keyword"},
    {1038, "'loop' without 'do'"},
    {CeInvalidExit, "Invalid 'exit' statement"},
    {CeInvalidForVariable, "Invalid 'for' loop control variable"},
    {CeNameRedefined, "Name redefined"},
    {CeMustBeFirstStatement, "Must be first statement on the line"},
    {1043, "Cannot assign to non-ByVal argument"},
    {CeCannotUseParentheses, "Cannot use parentheses when calling a Sub"},
    {CeExpectedLiteral, "Expected literal constant"},
    {CeExpectedIn, "Expected 'In'"},
    {CeExpectedClass, "Expected 'Class'"},
    {CeMustBeInsideClass, "Must be defined inside a Class"},
    {CeExpectedLetSetGet, "Expected Let or Set or Get in property declaration"},
    {CeExpectedProperty, "Expected 'Property'"},
    {1051, "Number of arguments must be consistent across properties specification"},
    {CeMultipleDefaults, "Cannot have multiple default property/method in a Class"},
    {CeNoArgumentsAllowed, "Class initialize or terminate do not have arguments"},
    {1054, "Property set or let must have at least one argument"},
    {CeUnexpectedNext, "Unexpected 'Next'"},
};

}  // namespace

QString CompileErrorDescription(int32_t number) {
    for (const auto& [code, text] : kDescriptions)
        if (code == number) return QString::fromUtf8(text);
    return {};
}

}  // namespace vbs
