// TCPlushItem: defaults, the setters that announce every change, copying and the
// published table (Picture, Text, Height).
#include "components/CPlushItem.h"

#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/TCollection.h"

namespace {

std::vector<TPropInfo> ItemProperties() {
    using I = TCPlushItem;
    return {
        PublishObject<I>("Picture", [](I& i) -> TPersistent* { return i.Picture(); }),
        PublishString<I>("Text", &I::Text, &I::SetText),
        PublishInteger<I>("Height", &I::Height, &I::SetHeight, I::kDefaultHeight),
    };
}

// Opens an update bracket on the collection the item is about to join, so that
// joining announces nothing; the constructor closes it once the defaults are set.
TCollection* Quietly(TCollection* Collection) {
    if (Collection) Collection->BeginUpdate();
    return Collection;
}

} // namespace

PLUSH_DEFINE_CLASS(TCPlushItem, TCollectionItem, {.Properties = ItemProperties()})

TCPlushItem::TCPlushItem(TCollection* Collection) : TCollectionItem(Quietly(Collection)) {
    // The item has just been appended: its position is the last one (Index would search).
    const int index = Collection ? Collection->Count() - 1 : -1;
    FDefaultNumber = index + 1;
    if (Collection) Collection->EndUpdate();
}

TCPlushItem::~TCPlushItem() = default;

void TCPlushItem::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TCPlushItem*>(Source);
    if (!source) return TCollectionItem::Assign(Source);
    if (source == this) return;
    if (source->FPicture) {
        Picture()->Assign(source->FPicture.get());
    } else if (FPicture) {
        FPicture->Assign(nullptr);
    }
    FText = source->FText;
    FDefaultNumber = source->FDefaultNumber;
    FHeight = source->FHeight;
    Changed(true);
}

TPicture* TCPlushItem::Picture() const {
    if (!FPicture) FPicture = std::make_unique<TPicture>();
    return FPicture.get();
}

bool TCPlushItem::HasGraphic() const {
    return FPicture && FPicture->Graphic();
}

void TCPlushItem::SetPicture(TPicture* Value) {
    Picture()->Assign(Value);
    Changed(true);
}

const std::string& TCPlushItem::TextInto(std::string& Buffer) const {
    if (FDefaultNumber == 0) return FText;
    Buffer.assign("PlushItem ");
    Buffer.append(std::to_string(FDefaultNumber));
    return Buffer;
}

const std::string& TCPlushItem::Text() const {
    if (FDefaultNumber != 0) {
        TextInto(FText);
        FDefaultNumber = 0;
    }
    return FText;
}

void TCPlushItem::SetText(const std::string& Value) {
    FText = Value;
    FDefaultNumber = 0;
    Changed(true);
}

void TCPlushItem::SetHeight(int Value) {
    FHeight = Value;
    Changed(true);
}
