#pragma once

#include <QString>
#include <optional>

// The decisions of the company logo window: which file it shows, whether a picture is
// loaded, and what the program setup takes when the window closes.
class TCompanyLogoChoice
{
public:
    // On show: the current logo file and whether its picture loaded. Nothing is accepted
    // yet; "&Cancel" returns to this file.
    void Show(const QString &currentFile, bool loaded);
    // "&Select File" chose `file`; `loaded` says whether its picture could be read. A file
    // that cannot be read is no loaded picture.
    void Select(const QString &file, bool loaded);
    // "&Ok": accepted when a picture is loaded.
    void Ok();
    // "&Cancel": back to the file shown at first, nothing accepted.
    void Cancel();

    QString FileName() const { return fileName_; }
    bool PictureLoaded() const { return loaded_; }
    bool Accepted() const { return accepted_; }
    // The file the program setup takes; nothing unless accepted.
    std::optional<QString> Result() const;

private:
    QString remembered_;
    QString fileName_;
    bool loaded_ = false;
    bool accepted_ = false;
};
