#pragma once
// The item lines that the build log has written for an article, by their place in a size row:
// the article's next size rows mostly repeat the line at the same place, or one of a few rows
// before. The latest different lines are kept at each place, with their bytes: enough of them for a
// line that follows one side of the door to come round again over a grid of many sizes of the other.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class ItensEscritos {
  public:
    static constexpr int kPorLugar = 16;

    // What identifies an item line: its code, the bits of its quantity in double precision and
    // its unit cost in ten-thousandths.
    struct Item {
        QString codigo;
        uint64_t quantidade = 0;
        int64_t custo = 0;
    };

    // The bytes written for this line at this place, or null.
    const QByteArray* Procura(size_t lugar, const Item& item) const;
    // Keeps a line written at a place, over the oldest one kept there when the place is full.
    void Guarda(size_t lugar, const Item& item, QByteArrayView bytes);
    // A new article: nothing is kept, the room stays.
    void Esquece();

  private:
    struct Escrito {
        Item item;
        QByteArray bytes;
    };
    struct Lugar {
        std::array<Escrito, kPorLugar> escritos;
        int usados = 0;
        int seguinte = 0;  // the one to write over when all are used
    };

    std::vector<Lugar> lugares_;
};
