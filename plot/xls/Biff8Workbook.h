// The workbook-globals record set and its records.
#pragma once

#include "Biff8Record.h"

#include <vector>

namespace Biff8 {

class Workbook
{
public:
    class Window1 : public Record
    {
    public:
        uint16_t horizontalPosition = 0x0078;
        uint16_t verticalPosition = 0x0078;
        uint16_t width = 0x3B1F;
        uint16_t height = 0x2454;
        uint16_t options = 0x0038;       // scroll bars and sheet tabs shown
        uint16_t activeSheet = 0;
        uint16_t firstVisibleTab = 0;
        uint16_t selectedTabs = 1;
        uint16_t tabBarRatio = 0x0258;   // per mille

        Window1();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
    };

    class Font : public Record
    {
    public:
        uint16_t height = 200;           // twips: 10 points
        uint16_t options = 0;
        uint16_t colour = 0x7FFF;        // system window text colour
        uint16_t weight = 400;
        uint16_t escapement = 0;
        uint8_t underline = 0;
        uint8_t family = 0;
        uint8_t characterSet = 0;
        uint8_t reserved = 0;
        NameString name{std::u16string(u"Arial")};

        Font();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
        uint32_t bodySize() override;
        uint32_t recordSize() override;
    };

    class XF : public Record
    {
    public:
        uint16_t fontIndex = 0;
        uint16_t formatIndex = 0;
        uint16_t protection = 0xFFF5;    // locked, style XF, parent 0xFFF
        uint8_t alignment = 0x20;        // general, bottom aligned
        uint8_t rotation = 0;
        uint8_t indent = 0;
        uint8_t usedAttributes = 0;
        uint32_t borderLines = 0;
        uint32_t borderColours = 0;
        uint16_t fillColours = 0x20C0;   // pattern colour 64, background 65

        XF();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
    };

    class Style : public Record
    {
    public:
        uint16_t xfWord = 0x8000;        // bits 0-11 XF index, bit 15 built-in
        uint8_t identifier = 0;          // Normal
        uint8_t level = 0xFF;
        TextString name;                 // user-defined styles only

        Style();
        bool isBuiltIn() const { return (xfWord & 0x8000) != 0; }
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
        uint32_t bodySize() override;
        uint32_t recordSize() override;
    };

    class BoundSheet : public Record
    {
    public:
        uint32_t offset = 0;             // stream offset of the sheet's BOF
        uint8_t visibility = 0;
        uint8_t sheetType = 0;
        NameString name{std::string("Sheet1")};

        BoundSheet();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
        uint32_t bodySize() override;
        uint32_t recordSize() override;
    };

    class SharedStringTable : public Record
    {
    public:
        uint32_t totalCount = 0;         // cells that refer to a string
        uint32_t uniqueCount = 0;
        std::vector<TextString> strings;

        SharedStringTable();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
        // Lays the strings out and records where CONTINUE pieces begin.
        uint32_t bodySize() override;
        uint32_t recordSize() override;

    private:
        uint32_t layout(uint8_t *out);
    };

    class ExtSST : public Record
    {
    public:
        struct Bucket
        {
            uint32_t streamOffset = 0;
            uint16_t recordOffset = 0;
            uint16_t reserved = 0;
        };
        uint16_t stringsPerBucket = 0;
        std::vector<Bucket> buckets;

        ExtSST();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
        uint32_t bodySize() override;
        uint32_t recordSize() override;
    };

    BOF bof{0x0005};
    Window1 window1;
    std::vector<Font> fonts;
    std::vector<XF> xfs;
    std::vector<Style> styles;
    std::vector<BoundSheet> boundSheets;
    SharedStringTable sharedStrings;
    ExtSST extSst;                       // held, but neither counted nor written
    YEOF eof;

    uint32_t recordSize();
    uint32_t write(uint8_t *dst);
};

} // namespace Biff8
