/*
 * Gathers the GDI objects of the time-line in one struct, which owns them; they are empty until
 * Create has run.
 */
#pragma once
#include "platform/theme/theme_resource_mgr.h"
#include "platform/window/gdi_object.h"
#include "platform/window/scoped_select.h"

#include "timeline/control_player.h"

// The pens, brushes and fonts of a time-line, made once when its window is made.
struct CControlPlayer::SGdi {
    static constexpr int kLargeFontHeight = 25;

    CPen axisPen;
    CPen boxPen;
    CPen whitePen;
    CPen dottedPen;
    CBrush clipHintBrush;
    CBrush blackBrush;
    CFont cursorFont;
    CFont labelFont;
    CFont loadingFont;
    CFont legendFont;
    CFont largeFont;

    void Create() {
        // A COLORREF has red in its lowest byte, so 0x488DF5 below is an orange: red F5, green 8D,
        // blue 48.
        axisPen.CreatePen(PS_SOLID, 1, 0x787878);
        boxPen.CreatePen(PS_SOLID, 1, 0xC8C8C8);
        whitePen.CreatePen(PS_SOLID, 1, 0xFFFFFF);
        dottedPen.CreatePen(PS_DOT, 1, 0x969696);
        clipHintBrush.CreateSolidBrush(0x488DF5);
        blackBrush.CreateSolidBrush(0x000000);
        LOGFONTA font{};
        HFONT theme = CThemeResourceMgr::GetThemeResourceMgr()->GetDefaultFont(0);
        if (theme == nullptr || GetObjectA(theme, sizeof font, &font) == 0) {
            GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
        }
        font.lfWeight = 0;
        for (CFont* normal : {&cursorFont, &labelFont, &loadingFont, &legendFont}) {
            normal->CreateFontIndirect(&font);
        }
        // Changed only after the four normal fonts are made, so they keep the theme's height. A
        // positive height is that of the cell, not of the characters.
        font.lfHeight = kLargeFontHeight;
        largeFont.CreateFontIndirect(&font);
    }
};
