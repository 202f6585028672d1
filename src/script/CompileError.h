#pragma once
// A fault found while compiling a text: VBScript's compilation error number and where it lies.
#include <QString>
#include <cstdint>

#include "script/Token.h"

namespace vbs {

enum CompileErrorNumber : int32_t {
    CeSyntax = 1002,
    CeExpectedColon = 1003,
    CeExpectedLParen = 1005,
    CeExpectedRParen = 1006,
    CeExpectedIdentifier = 1010,
    CeExpectedEqual = 1011,
    CeExpectedIf = 1012,
    CeExpectedTo = 1013,
    CeExpectedEnd = 1014,
    CeExpectedFunction = 1015,
    CeExpectedSub = 1016,
    CeExpectedThen = 1017,
    CeExpectedWend = 1018,
    CeExpectedLoop = 1019,
    CeExpectedNext = 1020,
    CeExpectedCase = 1021,
    CeExpectedSelect = 1022,
    CeExpectedExpression = 1023,
    CeExpectedStatement = 1024,
    CeExpectedEndOfStatement = 1025,
    CeExpectedInteger = 1026,
    CeExpectedWhileUntil = 1027,
    CeExpectedWhileUntilEnd = 1028,
    CeExpectedWith = 1029,
    CeInvalidNumber = 1031,
    CeInvalidCharacter = 1032,
    CeUnterminatedString = 1033,
    CeInvalidExit = 1039,
    CeInvalidForVariable = 1040,
    CeNameRedefined = 1041,
    CeMustBeFirstStatement = 1042,
    CeCannotUseParentheses = 1044,
    CeExpectedLiteral = 1045,
    CeExpectedIn = 1046,
    CeExpectedClass = 1047,
    CeMustBeInsideClass = 1048,
    CeExpectedLetSetGet = 1049,
    CeExpectedProperty = 1050,
    CeMultipleDefaults = 1052,
    CeNoArgumentsAllowed = 1053,
    CeUnexpectedNext = 1055,
};

// VBScript's description of a compilation error number; "" when unknown.
QString CompileErrorDescription(int32_t number);

struct CompileError {
    int32_t number;
    SourcePos pos;
    QString description;  // empty: the standard one of the number
};

[[noreturn]] inline void ThrowCompile(int32_t number, SourcePos pos) { throw CompileError{number, pos, {}}; }

}  // namespace vbs
