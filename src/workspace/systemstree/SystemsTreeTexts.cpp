/*
 * Builds the systems tree's display texts from the shared constants in the header. An unnamed
 * project's root falls back to a fixed label, and a category label is the application's name plus
 * a suffix. The navigation page has a fixed heading and fixed help lines. These are free functions
 * with no state.
 */
#include "workspace/systemstree/SystemsTreeTexts.h"

#include "workspace/systemstree/SystemDataNames.h"

namespace SystemsTreeText {

QString RootText(const QString &projectName)
{
    // A non-empty project name is returned as it is, with no "Project:" prefix; only an empty one
    // gets the fixed label.
    return projectName.isEmpty() ? RootWithoutName : projectName;
}

QString CategoryText(int application)
{
    const QString name = ApplicationName(application);
    // An application code that ApplicationName leaves unnamed gives an empty string rather than a
    // bare " Systems" suffix.
    return name.isEmpty() ? QString() : name + CategorySuffix;
}

QString NavigationHeading()
{
    return QStringLiteral("Navigation Help:");
}

QStringList NavigationHelp()
{
    // The lines ending in a colon are headings, and the lines after each one are the ways to do
    // that task.
    return {
        QStringLiteral("How to add a system to the current project:"),
        QStringLiteral("Click on the 'Add System' button."),
        QStringLiteral("Use the alternate mouse button to click on any of the project categories "
                       "and then select 'Add System'."),
        QStringLiteral("How to modifiy an existing system:"),
        QStringLiteral("Select a system and then click on the 'Edit System' button."),
        QStringLiteral("Use the alternate mouse button on any of the defined systems and then "
                       "select 'Edit System'."),
        QStringLiteral("How to modifiy the name of an existing system:"),
        QStringLiteral("Select a system and then click on the 'Edit System' button and change "
                       "'Name'."),
        QStringLiteral("How to remove a system from your project:"),
        QStringLiteral("Select a system and then click on the 'Remove System' button."),
        QStringLiteral("Use the alternate mouse button on any of the defined systems and then "
                       "select 'Remove System'."),
        QStringLiteral("How to change the project name:"),
        QStringLiteral("Go to Step 1 and change 'Project'."),
    };
}

} // namespace SystemsTreeText
