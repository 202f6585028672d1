// The RegExp object and the Matches, Match and SubMatches it gives, on QRegularExpression (PCRE2).
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/Enumerable.h"
#include "script/NativeClasses.h"
#include "script/RegExpPattern.h"

namespace vbs {

namespace {

using vb::Variant;

// An element by its 0-based position; error 5 outside the list.
const Variant& ItemAt(const std::vector<Variant>& items, const Variant& index) {
    const int32_t i = vb::CLng(index);
    if (i < 0 || i >= static_cast<int32_t>(items.size())) vb::Raise(vb::ErrInvalidProcedureCall);
    return items[static_cast<size_t>(i)];
}

// A read-only list with Count and a default Item: Matches and SubMatches.
class ItemList : public vb::HostObject, public Enumerable {
  public:
    ItemList(QString typeName, std::vector<Variant> items)
        : typeName_(std::move(typeName)), items_(std::move(items)) {
        AddProperty("Count", [this] { return Variant(static_cast<int32_t>(items_.size())); });
        AddMethod("Item", 1, [this](std::span<Variant> args) { return ItemAt(items_, args[0]); });
    }
    QString TypeName() const override { return typeName_; }
    int DefaultMemberId() const override { return MemberId(u"Item"); }
    std::vector<Variant> Items() const override { return items_; }

  private:
    QString typeName_;
    std::vector<Variant> items_;
};

class MatchObject final : public vb::HostObject {
  public:
    MatchObject(const QRegularExpressionMatch& match, const QString& subject) {
        value_ = CapturedText(match, subject, 0);
        firstIndex_ = static_cast<int32_t>(match.capturedStart(0));
        std::vector<Variant> groups;
        // A group that took no part in the match is Empty.
        for (int g = 1; g <= match.regularExpression().captureCount(); ++g)
            groups.push_back(match.capturedStart(g) < 0 ? Variant()
                                                        : Variant(CapturedText(match, subject, g)));
        subMatches_ = std::make_shared<ItemList>(QStringLiteral("ISubMatches"), std::move(groups));
        AddProperty("Value", [this] { return Variant(value_); });
        AddProperty("FirstIndex", [this] { return Variant(firstIndex_); });
        AddProperty("Length", [this] { return Variant(static_cast<int32_t>(value_.size())); });
        AddProperty("SubMatches", [this] { return Variant(vb::ObjectRef(subMatches_)); });
    }
    QString TypeName() const override { return QStringLiteral("IMatch2"); }

  private:
    QString value_;
    int32_t firstIndex_ = 0;
    std::shared_ptr<ItemList> subMatches_;
};

class RegExpObject final : public vb::HostObject {
  public:
    RegExpObject() {
        AddProperty(
            "Pattern", [this] { return Variant(pattern_); },
            [this](const Variant& v) { pattern_ = vb::CStr(v); });
        AddFlag("IgnoreCase", ignoreCase_);
        AddFlag("Global", global_);
        AddFlag("Multiline", multiline_);
        AddMethod("Test", 1, [this](std::span<Variant> args) {
            return Variant(Compiled().match(SearchableText(Subject(args[0]))).hasMatch());
        });
        AddMethod("Execute", 1, [this](std::span<Variant> args) { return Execute(Subject(args[0])); });
        AddMethod("Replace", 2, [this](std::span<Variant> args) {
            return Variant(Replace(Subject(args[0]), ReplacementText(args[1])));
        });
    }
    QString TypeName() const override { return QStringLiteral("IRegExp2"); }

  private:
    void AddFlag(const char* name, bool& flag) {
        AddProperty(
            name, [&flag] { return Variant(flag); }, [&flag](const Variant& v) { flag = vb::CBool(v); });
    }

    static QString Subject(const Variant& v) {
        if (v.IsNull()) vb::Raise(vb::ErrInvalidUseOfNull);
        return vb::CStr(v);
    }

    // The replacement is made a text as OLE Automation does it: a Boolean as its number, -1 or 0.
    static QString ReplacementText(const Variant& v) {
        if (v.Type() == vb::VarType::Boolean) return v.AsBool() ? QStringLiteral("-1") : QStringLiteral("0");
        return Subject(v);
    }

    const QRegularExpression& Compiled() {
        const bool changed = !compiled_ || compiledPattern_ != pattern_ ||
                             compiledIgnoreCase_ != ignoreCase_ || compiledMultiline_ != multiline_;
        if (changed) {
            compiled_ = CompileRegExp(pattern_, ignoreCase_, multiline_);
            compiledPattern_ = pattern_;
            compiledIgnoreCase_ = ignoreCase_;
            compiledMultiline_ = multiline_;
        }
        return *compiled_;
    }

    // Every match when Global is set, else the first one only.
    // After an empty match the search goes on one character further, as ECMAScript's does, where
    // PCRE's global search would first try a longer match at the same place.
    std::vector<QRegularExpressionMatch> Matches(const QString& subject) {
        std::vector<QRegularExpressionMatch> found;
        const QRegularExpression& expression = Compiled();
        const QString searchable = SearchableText(subject);
        qsizetype from = 0;
        while (from <= searchable.size()) {
            QRegularExpressionMatch match = expression.match(searchable, from);
            if (!match.hasMatch()) break;
            from = match.capturedEnd(0);
            if (match.capturedLength(0) == 0) from += NextCharacterLength(searchable, from);
            found.push_back(std::move(match));
            if (!global_) break;
        }
        return found;
    }

    // A surrogate pair is one character to PCRE, which cannot start inside it.
    static qsizetype NextCharacterLength(const QString& subject, qsizetype at) {
        const bool pair =
            at + 1 < subject.size() && subject[at].isHighSurrogate() && subject[at + 1].isLowSurrogate();
        return pair ? 2 : 1;
    }

    Variant Execute(const QString& subject) {
        std::vector<Variant> items;
        for (const QRegularExpressionMatch& match : Matches(subject))
            items.emplace_back(vb::ObjectRef(std::make_shared<MatchObject>(match, subject)));
        return Variant(
            vb::ObjectRef(std::make_shared<ItemList>(QStringLiteral("IMatchCollection2"), std::move(items))));
    }

    QString Replace(const QString& subject, const QString& replacement) {
        QString out;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& match : Matches(subject)) {
            out += QStringView(subject).mid(from, match.capturedStart(0) - from);
            out += ExpandReplacement(replacement, match, subject);
            from = match.capturedEnd(0);
        }
        out += QStringView(subject).mid(from);
        return out;
    }

    QString pattern_;
    bool ignoreCase_ = false, global_ = false, multiline_ = false;
    std::optional<QRegularExpression> compiled_;
    QString compiledPattern_;
    bool compiledIgnoreCase_ = false, compiledMultiline_ = false;
};

}  // namespace

vb::ObjectRef MakeRegExp() { return std::make_shared<RegExpObject>(); }

}  // namespace vbs
