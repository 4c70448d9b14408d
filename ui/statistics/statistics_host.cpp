// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/statistics_host.h"

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <iostream>

#include "ui/statistics/statistics_window.h"

namespace flopwright {

namespace {

// How long the hands of all games wait for their write after the first one unwritten: a
// kill -9 loses at most these seconds of play, and a long run spends one sync on each.
constexpr std::chrono::milliseconds kStatisticsWriteDelay{3000};

}  // namespace

StatisticsHost::StatisticsHost(std::string all_time_path) : all_time_(std::move(all_time_path)) {
  statistics_.SetHandEnded([this](const stats::Figures& hand) { HandEnded(hand); });
  write_timer_ = new QTimer(this);
  write_timer_->setSingleShot(true);
  write_timer_->setInterval(kStatisticsWriteDelay);
  connect(write_timer_, &QTimer::timeout, this, &StatisticsHost::Write);
}

StatisticsHost::~StatisticsHost() {
  if (all_time_.HasUnwrittenHands()) {
    all_time_.Flush();
    TellNotice();
  }
  // The window reads the figures: it goes before them.
  delete window_.data();
}

void StatisticsHost::HandEnded(const stats::Figures& hand) {
  all_time_.AddHand(hand);
  // A sync and a rename per hand would stall the end of every hand; the hands of the next
  // few seconds go to the file together.
  if (!write_timer_->isActive()) write_timer_->start();
  if (window_ != nullptr) window_->Refresh();
}

void StatisticsHost::Write() {
  write_timer_->stop();
  // Also with nothing to add: the file is read anew, with the other windows' hands.
  all_time_.Flush();
  TellNotice();
  if (window_ != nullptr) window_->Refresh();
}

void StatisticsHost::TellNotice() {
  // Told once on standard error too, for a player who never opens the window.
  if (all_time_.Notice() != notice_) {
    notice_ = all_time_.Notice();
    if (!notice_.empty()) std::cerr << "flopwright: " << notice_ << '\n';
  }
}

StatisticsWindow* StatisticsHost::window(QWidget* parent) {
  if (window_ == nullptr) window_ = new StatisticsWindow(statistics_, all_time_, parent);
  return window_;
}

void StatisticsHost::Show(QWidget* parent) {
  Write();
  StatisticsWindow* shown = window(parent);
  shown->Refresh();
  shown->show();
  shown->raise();
}

void StatisticsHost::RefreshIfShown() {
  if (window_ != nullptr && window_->isVisible()) window_->Refresh();
}

}  // namespace flopwright
