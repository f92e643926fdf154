-- One row per member of a challenge: the challenge (with its creator, challenge_user_id), the member's name and savings row,
-- what the member has saved, and the names of all the challenge's members in the
-- order they joined.
CREATE VIEW challenge_members_savings_view AS
SELECT
  cm.challenge_id, cm.user_id, cm.savings_id, cm.created_at AS join_challenge_at,
  c.user_id AS challenge_user_id, c.title AS challenge_title, c.type AS challenge_type, c.achieve_amount, c.achieve_date,
  c.currency_code, c.currency_symbol,
  p.name AS user_name,
  COALESCE((SELECT sum(i.amount) FROM input i WHERE i.savings_id = cm.savings_id), 0) AS total_amount,
  (SELECT json_group_array(name) FROM
     (SELECT COALESCE(op.name, '') AS name FROM challenge_members o LEFT JOIN profile op ON op.id = o.user_id
      WHERE o.challenge_id = cm.challenge_id ORDER BY o.created_at, o.id)) AS challenge_member_names
FROM challenge_members cm
JOIN challenge c ON c.id = cm.challenge_id
LEFT JOIN profile p ON p.id = cm.user_id;
