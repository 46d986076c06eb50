#pragma once
// The program's pictures: the window icon and the grid wallpapers. They are read
// from the resource folder ":/image" when the program carries one, else from the
// "image" folder beside the program. Each picture is looked up by its base name
// with the extensions png, bmp, jpg, gif and ico, in that order:
//   "halvane"             the program icon
//   "wallpaper1" .. "wallpaper4"  the grid wallpapers for the grid tags "S", "I", "V", "E"
// A missing picture gives a null icon or an empty path.
#include <QIcon>
#include <QString>

class ProgramImages {
public:
    static QIcon programIcon();
    // The picture file for a grid tag; "" for another tag or when the picture is missing.
    static QString wallpaperFor(const QString& gridTag);

    // The folder searched after the resources; "" goes back to the "image" folder beside the program.
    static void setFolder(const QString& folder);
    static QString folder();

private:
    static QString find(const QString& baseName);
};
