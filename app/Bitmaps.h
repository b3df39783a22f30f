#pragma once
// Process-wide bitmaps; null for the whole run unless MyApp::LoadImages fills them.
class wxBitmap;

extern wxBitmap* gs_bmpPat36;
extern wxBitmap* gs_bmpPat4Masked;
extern wxBitmap* gs_bmpPat4;
extern wxBitmap* gs_bmpImage;
extern wxBitmap* gs_bmpStippleMono;
extern wxBitmap* gs_bmpImage2;
extern wxBitmap* gs_bmpNoMask;
