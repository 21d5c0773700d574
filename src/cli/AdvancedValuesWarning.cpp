/*
 * Asks the document what the next save would lose of the advanced values, and writes the warning
 * line only when that loss is not empty.
 */
#include "AdvancedValuesWarning.h"

#include "project/AdvancedValues.h"
#include "project/ProjectDocument.h"

#include <QTextStream>

void WarnOfAdvancedValuesDropped(const TProjectDocument &document, QTextStream &err)
{
    const TAdvancedValuesLoss loss = document.AdvancedValuesLostOnSave();
    if (!loss.Empty())
        err << AdvancedValuesDroppedWarning(loss) << Qt::endl;
}
