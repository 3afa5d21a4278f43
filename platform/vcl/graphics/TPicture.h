// TPicture: holds one graphic (a TBitmap or a TIcon) or none, loads by file type,
// and tells its owner of every change of the graphic.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TPersistent.h"

class TGraphic;
class TBitmap;
class TIcon;

class TPicture : public TPersistent {
    PLUSH_CLASS(TPicture)

  public:
    TPicture();
    ~TPicture() override;

    // Copies another picture's graphic, or takes a copy of a graphic; null empties it.
    void Assign(TPersistent* Source) override;

    TGraphic* Graphic() const { return FGraphic.get(); } // null when the picture holds none
    void SetGraphic(TGraphic* Value);                    // a copy of Value
    // The graphic as a bitmap (or an icon): one of another kind is replaced by an empty one.
    TBitmap* Bitmap();
    TIcon* Icon();
    int Width() const;
    int Height() const;

    // .bmp and .png make a TBitmap, .ico a TIcon (case ignored); any other extension
    // raises EInvalidGraphic "Unknown picture file extension (.xyz)".
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName) const;
    // The kind is told from the bytes; no bytes empty the picture.
    void LoadFromBytes(std::span<const std::uint8_t> Bytes);
    std::vector<std::uint8_t> SaveToBytes() const;
    // A picture of the resources, by its extension (see TGraphic::LoadFromReference).
    void LoadFromReference(const std::string& Reference);
    std::string Reference() const;

    TNotifyEvent FOnChange;

  private:
    void Take(std::unique_ptr<TGraphic> graphic);
    void Changed(TObject* Sender);

    std::unique_ptr<TGraphic> FGraphic;
};
