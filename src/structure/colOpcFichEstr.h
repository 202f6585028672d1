#pragma once
// The options selected for a simulation, in the order they were added, each optionally reachable
// by a key (compared without regard to letter case, as a VB collection does).
#include "runtime/Variant.h"
#include "structure/cOpcaoFichEstr.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class colOpcFichEstr {
public:
    class const_iterator {
    public:
        using Inner = std::vector<std::shared_ptr<cOpcaoFichEstr>>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        cOpcaoFichEstr& operator*() const { return **it_; }
        cOpcaoFichEstr* operator->() const { return it_->get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        Inner it_;
    };

    // Appends a new option; a non-empty key already in use fails (error 457).
    cOpcaoFichEstr& Add(const QString& CaracteriscaId, const QString& OpcaoId, const QString& Artigo,
                        double Quantidade, const QString& sKey = {});
    // By 1-based position (error 9 outside 1..Count) or by key (error 5 when no element has it).
    cOpcaoFichEstr& Item(int32_t lIndex) const;
    cOpcaoFichEstr& Item(const QString& sKey) const;
    cOpcaoFichEstr& Item(const vb::Variant& vntIndexKey) const;
    cOpcaoFichEstr& Item(const char* sKey) const { return Item(QString::fromUtf8(sKey)); }
    int32_t Count() const { return static_cast<int32_t>(elements_.size()); }
    // Later elements move up one position.
    void Remove(int32_t lIndex);
    void Remove(const QString& sKey);
    void Remove(const vb::Variant& vntIndexKey);
    void Remove(const char* sKey) { Remove(QString::fromUtf8(sKey)); }

    const_iterator begin() const { return const_iterator(elements_.begin()); }
    const_iterator end() const { return const_iterator(elements_.end()); }

private:
    int32_t PositionOfKey(const QString& sKey) const;  // 1-based

    std::vector<std::shared_ptr<cOpcaoFichEstr>> elements_;
    std::vector<QString> keys_;  // per element, folded to lower case; "" for none
    QHash<QString, cOpcaoFichEstr*> byKey_;
};
