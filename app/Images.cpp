// The optional pattern bitmaps of the application object.
#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include "app/Bitmaps.h"
#include "app/MyApp.h"

// Each pointer stays null until LoadImages runs, and DeleteBitmaps sets it back to null.
wxBitmap* gs_bmpPat36 = nullptr;
wxBitmap* gs_bmpPat4Masked = nullptr;
wxBitmap* gs_bmpPat4 = nullptr;
wxBitmap* gs_bmpImage = nullptr;
wxBitmap* gs_bmpStippleMono = nullptr;
wxBitmap* gs_bmpImage2 = nullptr;
wxBitmap* gs_bmpNoMask = nullptr;

namespace {
// These are the addresses of the seven pointers, so that loading and deleting can walk them all in
// one loop.
wxBitmap** const allBitmaps[] = {&gs_bmpPat36, &gs_bmpPat4Masked, &gs_bmpPat4,  &gs_bmpImage,
                                 &gs_bmpStippleMono, &gs_bmpImage2, &gs_bmpNoMask};
} // namespace

// All seven are first allocated as empty bitmaps. Each file is then looked for in the current
// directory and its parent. If a file is missing, the function returns false at once and the later
// bitmaps stay empty. pat4.bmp fills two bitmaps, one with black masked out; pat36.bmp fills one,
// masked; image.bmp fills three.
bool MyApp::LoadImages()
{
    DeleteBitmaps(); // those of an earlier call
    for (wxBitmap** bitmap : allBitmaps)
        *bitmap = new wxBitmap;

    wxPathList pathList;
    pathList.Add(".");
    pathList.Add("..");

    wxString path = pathList.FindValidPath("pat4.bmp");
    if (!path)
        return false;
    gs_bmpPat4->LoadFile(path, wxBITMAP_TYPE_BMP);
    gs_bmpPat4Masked->LoadFile(path, wxBITMAP_TYPE_BMP);
    gs_bmpPat4Masked->SetMask(new wxMask(*gs_bmpPat4Masked, *wxBLACK));

    path = pathList.FindValidPath("pat36.bmp");
    if (!path)
        return false;
    gs_bmpPat36->LoadFile(path, wxBITMAP_TYPE_BMP);
    gs_bmpPat36->SetMask(new wxMask(*gs_bmpPat36, *wxBLACK));

    path = pathList.FindValidPath("image.bmp");
    if (!path)
        return false;
    gs_bmpNoMask->LoadFile(path, wxBITMAP_TYPE_BMP);
    gs_bmpImage->LoadFile(path, wxBITMAP_TYPE_BMP);
    gs_bmpImage2->LoadFile(path, wxBITMAP_TYPE_BMP);

    wxInitAllImageHandlers();
    return true;
}

void MyApp::DeleteBitmaps()
{
    for (wxBitmap** bitmap : allBitmaps) {
        delete *bitmap;
        *bitmap = nullptr;
    }
}
