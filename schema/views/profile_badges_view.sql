-- The profile's streak with its reward badges, for the streak dialog.
CREATE VIEW profile_badges_view AS
SELECT
  p.id AS profile_id, p.streak_count, p.highest_streak, p.last_log_time,
  b.budget_badge, b.debt_badge, b.savings_badge, b.recurring_savings_badge, b.perfect_week, b.perfect_month
FROM profile p
LEFT JOIN badge_reward b ON b.id = (SELECT max(x.id) FROM badge_reward x WHERE x.user_id = p.id);
