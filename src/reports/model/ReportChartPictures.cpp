/*
 * Gives the temporary-folder path of chart picture 1 to 7: for example, 3 gives "003WMR.svg".
 */
#include "reports/model/ReportChartPictures.h"

#include "project/TempFolder.h"

QString ChartPictureFileName(int number)
{
    if (number < 1 || number > ChartPictureCount)
        return QString();
    const QString folder = TempFolder();
    if (folder.isEmpty())
        return QString();
    return folder + u'/' + QString::asprintf("%03dWMR.svg", number);
}
