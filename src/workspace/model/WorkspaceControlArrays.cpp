/*
 * Lists, by name and kind, the controls the workspace looks up. These are ten "PeakN" check boxes
 * for flows 100 down to 10 and the boxes "G1" to "G6". For each duty-cycle level, the nine
 * patterned names follow with the level number filled in. All the names of one level stay
 * together, in the order of `rows`.
 */
#include "workspace/model/WorkspaceControlArrays.h"

#include "workspace/editor/DutyCycleLayout.h"

std::vector<TControlArrayEntry> WorkspaceControlArrays()
{
    std::vector<TControlArrayEntry> entries;
    // The "Alt." boxes in flow order: 100, 90 ... 10.
    for (int flow = 100; flow >= 10; flow -= 10)
        entries.push_back({QStringLiteral("Peak%1").arg(flow), TControlKind::CheckBox});
    for (int chart = 1; chart <= 6; ++chart)
        entries.push_back({QStringLiteral("G%1").arg(chart), TControlKind::CheckBox});
    const struct
    {
        const char16_t *pattern;
        TControlKind kind;
    } rows[] = {
        {u"pnlStp3_EditSyst_FlowPercAndFlowTime%1", TControlKind::Panel},
        {u"ccbStp3_EditSyst_FlowPercLabl%1", TControlKind::ComboBox},
        {u"lblStp3_EditSyst_WetBulbTemp%1", TControlKind::Label},
        {u"lblStp3_ProjMgmt_DutyCycl%1", TControlKind::Label},
        {u"lblStp3_ProjMgmt_FlowPerc%1_Valu", TControlKind::Label},
        {u"lblStp3_ProjMgmt_FlowPercLabl%1_Valu", TControlKind::Label},
        {u"lblStp3_ProjMgmt_FlowTime%1_Valu", TControlKind::Label},
        {u"pnlStp3_ProjMgmt_FlowPercAndFlowTime%1", TControlKind::Panel},
        {u"lblStp3_ProjMgmt_UtilAltrRate%1_Valu", TControlKind::Label},
    };
    // Level 3, for example, gives "pnlStp3_EditSyst_FlowPercAndFlowTime3" through
    // "lblStp3_ProjMgmt_UtilAltrRate3_Valu" before level 4 begins.
    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        for (const auto &row : rows)
            entries.push_back({QString::fromUtf16(row.pattern).arg(level), row.kind});
    }
    return entries;
}
