#pragma once

#include "platform/ui/SectionedListModel.h"

#include <functional>

// The model of one list: sections of typed rows and a function that says
// what a row shows under each role. A section with a null header (or footer)
// text has no header (or footer) row.
template <typename T>
class TableModel : public SectionedListModel
{
public:
    using RowData = std::function<QVariant(const T &row, int role)>;
    struct Section
    {
        QString header;
        QList<T> rows;
        QString footer;
    };

    explicit TableModel(RowData rowData, QObject *parent = nullptr)
        : SectionedListModel(parent), m_rowData(std::move(rowData))
    { }

    // One section without header or footer.
    void setRows(const QList<T> &rows) { setSections({Section{QString(), rows, QString()}}); }
    void setSections(const QList<Section> &sections)
    {
        m_sections = sections;
        resetLayout();
    }
    // Adds rows at the end of the last section (the next page of a list).
    void appendRows(const QList<T> &rows)
    {
        if (m_sections.isEmpty()) {
            setRows(rows);
            return;
        }
        beginAppendRows(int(rows.size()));
        m_sections.last().rows.append(rows);
        endAppendRows();
    }
    void clear() override { setSections({}); }
    // Changes one row in place (the list keeps its scroll position).
    void replaceRow(int section, int row, const T &value)
    {
        m_sections[section].rows[row] = value;
        rowChanged(section, row);
    }

    const QList<Section> &sections() const { return m_sections; }
    // The rows of the first section (lists without sections).
    QList<T> rows() const { return m_sections.isEmpty() ? QList<T>() : m_sections.first().rows; }
    const T &at(int section, int row) const { return m_sections.at(section).rows.at(row); }

    int sectionCount() const override { return int(m_sections.size()); }
    int rowsInSection(int section) const override { return int(m_sections.at(section).rows.size()); }
    QString headerText(int section) const override { return m_sections.at(section).header; }
    QString footerText(int section) const override { return m_sections.at(section).footer; }
    QVariant rowData(int section, int row, int role) const override { return m_rowData(at(section, row), role); }

private:
    RowData m_rowData;
    QList<Section> m_sections;
};
