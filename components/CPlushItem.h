// TCPlushItem: one row of the picture-item combo, with its picture, its text and
// its height. Part of unit PlushIComboBox.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/core/TCollectionItem.h"
#include "platform/vcl/graphics/TPicture.h"

class TCPlushItem : public TCollectionItem {
    PLUSH_CLASS(TCPlushItem)

  public:
    static constexpr int kDefaultHeight = 20; // a new item's, left out of a stored form

    // Named by its position ("PlushItem 1" for the first), 20 pixels high, without a
    // picture. The collection hears of the item once those defaults are set, so the
    // list never shows it nameless.
    explicit TCPlushItem(TCollection* Collection);
    ~TCPlushItem() override;

    // Copies another item's picture, text and height, announced as one change.
    void Assign(TPersistent* Source) override;

    // Made on first use: most rows of a long list never have a picture.
    TPicture* Picture() const;
    // Whether the row has a picture to draw, without making one.
    bool HasGraphic() const;
    void SetPicture(TPicture* Value);
    const std::string& Text() const;
    // The text, written into Buffer while it is still the default name (which is then not
    // kept): a long list of named-by-position items is listed without a string per item.
    const std::string& TextInto(std::string& Buffer) const;
    void SetText(const std::string& Value);
    // Not range-checked: 0 and negative heights go to the list as they are.
    int Height() const { return FHeight; }
    void SetHeight(int Value);

  private:
    int FHeight = kDefaultHeight;
    // The position the default name gives ("PlushItem 100000"), until the text is set or
    // read: most items of a long list keep that name, and it is made only when asked for.
    mutable int FDefaultNumber = 0;
    mutable std::unique_ptr<TPicture> FPicture;
    mutable std::string FText;
};
