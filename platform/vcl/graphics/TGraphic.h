// TGraphic: the abstract picture (a bitmap or an icon): its size, drawing on a
// canvas, loading from bytes or files, and where it came from in a form description.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/vcl/core/Event.h"
#include "platform/vcl/core/TPersistent.h"
#include "platform/vcl/core/Types.h"

class TCanvas;

class TGraphic : public TPersistent {
    PLUSH_CLASS(TGraphic)
    friend class TCanvas;

  public:
    TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int Value) = 0;
    virtual void SetHeight(int Value) = 0;
    virtual bool Empty() const = 0;

    // A file's bytes in one of the graphic's formats; bad data raises EInvalidGraphic
    // saying what is wrong, and leaves the graphic as it was.
    virtual void LoadFromBytes(std::span<const std::uint8_t> Bytes) = 0;
    // The graphic as a file's bytes; nothing for an empty graphic.
    virtual std::vector<std::uint8_t> SaveToBytes() const = 0;
    // Errors name the file.
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName) const;

    // A picture of the resources (skins/item.bmp), read through ReadPictureResource. The
    // reference is kept, so a form writer stores it in place of the pixels, until the
    // graphic gets other content.
    void LoadFromReference(const std::string& Reference);
    const std::string& Reference() const { return FReference; }

    TNotifyEvent FOnChange;

  protected:
    // Draws the graphic stretched to Rect; the canvas has a DC and the graphic is not empty.
    virtual void Draw(TCanvas& Canvas, const TRect& Rect) = 0;
    void Changed();
    void SetReference(std::string Value) { FReference = std::move(Value); }
    // Every change of content calls this: the content no longer is the referenced file's.
    void ForgetReference() { FReference.clear(); }

  private:
    std::string FReference;
};
