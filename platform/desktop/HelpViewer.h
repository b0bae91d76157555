#pragma once

#include "platform/desktop/Manual.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabBar;
class QTextBrowser;
class QUrl;

/// The help window: the manual's contents, index and search beside the page being read.
class HelpViewer : public QWidget {
public:
    enum class Tab { Contents, Index, Search };

    explicit HelpViewer(const QString& manualFolder);

    void showTab(Tab tab);

private:
    QWidget* createNavigation();
    void createPage();
    Tab tab() const;
    void enterTab();
    void listTopics();
    void showTopic(const Manual::Topic& topic);
    void markSearchWords();
    void followLink(const QUrl& link);

    Manual mManual;
    std::vector<Manual::Topic> mTopics;
    QString mShownFile;
    QTabBar* mTabs = nullptr;
    QLineEdit* mQuery = nullptr;
    /// The index and the search keep their own words, indexed by tab.
    QString mQueries[3];
    QListWidget* mTopicList = nullptr;
    QTextBrowser* mPage = nullptr;
};
